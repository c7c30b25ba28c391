/*
 * Gives each error code its name as text, through one table for each enumeration. Each CodeName
 * overload passes its table and the last enumerator to LookUp, which checks the size when
 * compiling and the range when running. The views point to string literals, so they stay valid for
 * the whole run of the program.
 */
#include "zldlib/ErrorCodes.h"

#include <cstddef>

namespace ZLDLib {
namespace {

// The position in the table is the number of the code: METADATA_DECODING_FAILED is 13 and stands
// fourteenth. A name added here needs its enumerator at the same place.
constexpr std::string_view kDecoderErrorNames[] = {
    "UNKNOWN_ENCODER",
    "UNSUPPORTED_REQUIRED_ENCODER",
    "INVALID_ENCODER_BOX",
    "INVALID_IMAGE_ENCODER_BOX",
    "UNKNOWN_IMAGE_ENCODER_TYPE",
    "INVALID_TEXT_ENCODER_BOX",
    "INVALID_ADJUSTMENT_ENCODER_BOX",
    "INVALID_LAYER_FX_ENCODER_BOX",
    "INVALID_GUIDELINE_ENCODER_BOX",
    "EMPTY_LAYER_MANAGER",
    "IMAGE_DECODING_FAILED",
    "RGB_IMAGE_DECODING_FAILED",
    "MASK_IMAGE_DECODING_FAILED",
    "METADATA_DECODING_FAILED",
    "LAYER_DATA_DECODING_FAILED",
    "RGBC_DATA_DECODING_FAILED",
    "MSKC_DATA_DECODING_FAILED",
    "TXTL_DATA_DECODING_FAILED",
    "ADJL_DATA_DECODING_FAILED",
    "LFXI_DATA_DECODING_FAILED",
    "GDLS_DATA_DECODING_FAILED",
};

constexpr std::string_view kFileValidationErrorNames[] = {
    "UNKNOWN_ITEM_TYPE",
    "UNKNOWN_BOX_TYPE",
    "UNKNOWN_FTYP_MAJOR_BRAND",
    "UNSUPPORTED_BRAND",
    "HDLR_NOT_FOUND",
    "INVALID_HANDLER_TYPE",
    "LEIN_NOT_FOUND",
    "INCOMPATIBLE_LEIN_VERSION",
    "PITM_NOT_FOUND",
    "IREF_NOT_FOUND",
    "EMPTY_IREF",
    "EMPTY_ITEM_REFERENCES",
    "IDAT_NOT_FOUND",
    "EMPTY_IDAT",
    "IINF_NOT_FOUND",
    "EMPTY_IINF",
    "MISSING_ITEM_IDS",
    "ILOC_NOT_FOUND",
    "EMPTY_ILOC",
    "EMPTY_ITEM_EXTENTS",
    "INVALID_ITEM_EXTENT_NUMBER",
    "INVALID_ITEM_EXTENT_LOCATION",
    "EMPTY_ITEM_DATA",
    "IPRP_NOT_FOUND",
    "EMPTY_IPCO",
    "EMPTY_IPMA",
    "EMPTY_ASSOCIATIONS",
    "INVALID_ASSOCIATION_INDEX",
    "UNKNOWN_REQUIRED_PROPERTY",
    "ITEM_ENCODER_NOT_FOUND",
    "MULTIPLE_LRYI_PROPERTIES_FOUND",
    "INVALID_ITEM_PROPERTY",
    "LRYI_INVALID_NUMBER_OF_PROPERTIES",
    "RGBC_INVALID_NUMBER_OF_PROPERTIES",
    "MSKC_INVALID_NUMBER_OF_PROPERTIES",
    "TXTL_INVALID_NUMBER_OF_PROPERTIES",
    "ADJL_INVALID_NUMBER_OF_PROPERTIES",
    "LFXI_INVALID_NUMBER_OF_PROPERTIES",
    "LAYER_IMAGE_ENCODER_BOX_NOT_FOUND",
    "INVALID_NUMBER_OF_GUIDELINE_DESCRIPTORS",
    "GDLS_NOT_FOUND",
    "GDLS_INVALID_NUMBER_OF_PROPERTIES",
};

constexpr std::string_view kReadErrorNames[] = {
    "FILE_OPENING_FAILED", "INVALID_MEMORY_ACCES", "INVALID_BOOL", "INVALID_ENUM", "INVALID_VALUE",
};

// Read this table across the rows, not down the columns: ILOC_INVALID_VERSION ends the second row
// and is code 5.
constexpr std::string_view kBoxErrorNames[] = {
    "FTYP_INVALID_MAJOR_BRAND",  "FTYP_INVALID_MINOR_VERSION", "FTYP_UNKNOWN_COMPATIBLE_BRAND",
    "HDLR_INVALID_HANDLER_TYPE", "IINF_INVALID_VERSION",       "ILOC_INVALID_VERSION",
    "INFE_INVALID_VERSION",      "IPMA_INVALID_VERSION",       "IPRP_IPCO_NOT_FOUND",
    "IREF_INVALID_VERSION",      "META_HDLR_NOT_FOUND",        "PITM_INVALID_VERSION",
};

// INVALID_VALUE is code 1 here but code 4 among the read errors, so a number means nothing without
// its enumeration.
constexpr std::string_view kWriteErrorNames[] = {
    "INVALID_MEMORY_ACCESS",
    "INVALID_VALUE",
    "INVALID_PROPERTY_ID",
};

// Count is deduced from the table, while LastCode is given by the caller. When a code is appended
// to an enumeration, the overload must name the new last one.
template <auto LastCode, std::size_t Count>
std::string_view LookUp(const std::string_view (&names)[Count], decltype(LastCode) code)
{
    // For the read errors, INVALID_VALUE is 4 and the table has 5 names. This catches a name that
    // is missing or left over, but not two that are swapped, so the order has to be kept by hand.
    static_assert(static_cast<std::size_t>(LastCode) == Count - 1);
    // The conversion to unsigned turns negative codes into very large numbers, so the single
    // comparison below covers both ends of the range.
    const auto index = static_cast<std::uint32_t>(code);
    return index < Count ? names[index] : std::string_view();
}

} // namespace

std::string_view CodeName(DecoderErrorCodes code)
{
    return LookUp<DecoderErrorCodes::GDLS_DATA_DECODING_FAILED>(kDecoderErrorNames, code);
}

std::string_view CodeName(FileValidationErrorCodes code)
{
    return LookUp<FileValidationErrorCodes::GDLS_INVALID_NUMBER_OF_PROPERTIES>(kFileValidationErrorNames,
                                                                               code);
}

std::string_view CodeName(ReadErrorCodes code)
{
    return LookUp<ReadErrorCodes::INVALID_VALUE>(kReadErrorNames, code);
}

std::string_view CodeName(BoxErrorCodes code)
{
    return LookUp<BoxErrorCodes::PITM_INVALID_VERSION>(kBoxErrorNames, code);
}

std::string_view CodeName(WriteErrorCodes code)
{
    return LookUp<WriteErrorCodes::INVALID_PROPERTY_ID>(kWriteErrorNames, code);
}

} // namespace ZLDLib
