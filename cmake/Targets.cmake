# zld_precompile(<name> <header>... [DEPENDS <target>...])
#
# The common standard headers and the given ones, parsed once for all targets that reuse <name>.
# That halves the build. The lint step does without, so a missing include still shows.
function(zld_precompile name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DEPENDS")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE zld_options ${arg_DEPENDS})
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <atomic> <cmath> <condition_variable> <filesystem> <functional> <map> <memory>
        <mutex> <optional> <span> <string> <variant> <vector> ${arg_UNPARSED_ARGUMENTS})
endfunction()

# zld_library(<name> SOURCES <file>... [DEPENDS <target>...])
#
# One folder of the product. The folders are object libraries because the framework declares a few things
# that the filters above it define; programs link them all together as zld_all.
function(zld_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;DEPENDS")
    add_library(${name} OBJECT ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC zld_options ${arg_DEPENDS})
    target_precompile_headers(${name} REUSE_FROM zld_headers)
    if(ZLD_FUZZERS)
        target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
        # Tracing comparisons helps a fuzzer to guess a file's fields, but only slows the loops over pixels.
        if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/Common/(PImage|KRTCore)")
            target_compile_options(${name} PRIVATE -fno-sanitize-coverage=trace-cmp)
        endif()
    endif()
    set_property(GLOBAL APPEND PROPERTY ZLD_LIBRARIES ${name})
endfunction()

# Makes zld_all, the archive of every library declared so far.
function(zld_combine_libraries)
    get_property(libraries GLOBAL PROPERTY ZLD_LIBRARIES)
    add_library(zld_all STATIC)
    target_link_libraries(zld_all PUBLIC ${libraries})
endfunction()

# zld_test(<name> [KERNELS] [SHARDS <count>] SOURCES <file>... [DEPENDS <target>...])
#
# A GoogleTest program, test_<name>. With KERNELS it runs a second time on the baseline instruction set.
# With SHARDS its tests are shared among that many processes.
function(zld_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "KERNELS" "SHARDS" "SOURCES;DEPENDS")
    add_executable(test_${name} ${arg_SOURCES})
    target_link_libraries(test_${name} PRIVATE zld_test_main ${arg_DEPENDS})
    target_precompile_headers(test_${name} REUSE_FROM zld_test_headers)
    if(arg_SHARDS)
        math(EXPR last "${arg_SHARDS} - 1")
        foreach(shard RANGE ${last})
            add_test(NAME ${name}.${shard} COMMAND test_${name} --gtest_brief=1)
            set_tests_properties(${name}.${shard} PROPERTIES
                COST 100 ENVIRONMENT "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${shard}")
        endforeach()
    else()
        add_test(NAME ${name} COMMAND test_${name} --gtest_brief=1)
    endif()
    if(arg_KERNELS)
        add_test(NAME ${name}.baseline COMMAND test_${name} --gtest_brief=1 --baseline)
    endif()
endfunction()
