set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# What our own code is compiled with.
add_library(zld_options INTERFACE)
target_include_directories(zld_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(zld_options INTERFACE
    "$<$<COMPILE_LANGUAGE:CXX>:-Wall;-Wextra;-Wpedantic;-Wshadow;-Wold-style-cast;-Wfloat-conversion>"
    # Pixels are exact, so a product is always rounded before it is added.
    $<$<COMPILE_LANGUAGE:CXX>:-ffp-contract=off>
    # Neither changes a value. They let loops with comparisons and square roots be vectorised.
    "$<$<COMPILE_LANGUAGE:CXX>:-fno-trapping-math;-fno-math-errno>")

if(WIN32)
    target_compile_definitions(zld_options INTERFACE UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
    # GCC spills AVX registers with aligned moves, but cannot align a Windows stack frame to 32 bytes.
    target_compile_options(zld_options INTERFACE "$<$<COMPILE_LANGUAGE:CXX>:-Wa,-muse-unaligned-vector-move>")
    # GCC keeps values in registers that its own copy of an inline function spares, but on Windows the linker
    # may choose another file's copy, which uses them.
    add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-fno-ipa-ra>)
    # Every program and module needs only Windows' own DLLs.
    set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
    add_link_options(-static)
else()
    add_compile_options(-g1)
endif()

if(ZLD_SANITIZERS)
    add_compile_options(-fsanitize=${ZLD_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${ZLD_SANITIZERS})
endif()
