#pragma once

#include <cstdint>
#include <string_view>

// One enumeration for each layer of the library. The numbers and spellings are fixed, also those of the codes
// that no reader or writer raises.

namespace ZLDLib {

/// An item's bytes could not be turned into pixels or metadata.
enum class DecoderErrorCodes : std::int32_t {
    UNKNOWN_ENCODER,
    UNSUPPORTED_REQUIRED_ENCODER,
    INVALID_ENCODER_BOX,
    INVALID_IMAGE_ENCODER_BOX,
    UNKNOWN_IMAGE_ENCODER_TYPE,
    INVALID_TEXT_ENCODER_BOX,
    INVALID_ADJUSTMENT_ENCODER_BOX,
    INVALID_LAYER_FX_ENCODER_BOX,
    INVALID_GUIDELINE_ENCODER_BOX,
    EMPTY_LAYER_MANAGER,
    IMAGE_DECODING_FAILED,
    RGB_IMAGE_DECODING_FAILED,
    MASK_IMAGE_DECODING_FAILED,
    METADATA_DECODING_FAILED,
    LAYER_DATA_DECODING_FAILED,
    RGBC_DATA_DECODING_FAILED,
    MSKC_DATA_DECODING_FAILED,
    TXTL_DATA_DECODING_FAILED,
    ADJL_DATA_DECODING_FAILED,
    LFXI_DATA_DECODING_FAILED,
    GDLS_DATA_DECODING_FAILED,
};

/// The boxes could be read, but they do not make a document.
enum class FileValidationErrorCodes : std::int32_t {
    UNKNOWN_ITEM_TYPE,
    UNKNOWN_BOX_TYPE,
    UNKNOWN_FTYP_MAJOR_BRAND,
    UNSUPPORTED_BRAND,
    HDLR_NOT_FOUND,
    INVALID_HANDLER_TYPE,
    LEIN_NOT_FOUND,
    INCOMPATIBLE_LEIN_VERSION,
    PITM_NOT_FOUND,
    IREF_NOT_FOUND,
    EMPTY_IREF,
    EMPTY_ITEM_REFERENCES,
    IDAT_NOT_FOUND,
    EMPTY_IDAT,
    IINF_NOT_FOUND,
    EMPTY_IINF,
    MISSING_ITEM_IDS,
    ILOC_NOT_FOUND,
    EMPTY_ILOC,
    EMPTY_ITEM_EXTENTS,
    INVALID_ITEM_EXTENT_NUMBER,
    INVALID_ITEM_EXTENT_LOCATION,
    EMPTY_ITEM_DATA,
    IPRP_NOT_FOUND,
    EMPTY_IPCO,
    EMPTY_IPMA,
    EMPTY_ASSOCIATIONS,
    INVALID_ASSOCIATION_INDEX,
    UNKNOWN_REQUIRED_PROPERTY,
    ITEM_ENCODER_NOT_FOUND,
    MULTIPLE_LRYI_PROPERTIES_FOUND,
    INVALID_ITEM_PROPERTY,
    LRYI_INVALID_NUMBER_OF_PROPERTIES,
    RGBC_INVALID_NUMBER_OF_PROPERTIES,
    MSKC_INVALID_NUMBER_OF_PROPERTIES,
    TXTL_INVALID_NUMBER_OF_PROPERTIES,
    ADJL_INVALID_NUMBER_OF_PROPERTIES,
    LFXI_INVALID_NUMBER_OF_PROPERTIES,
    LAYER_IMAGE_ENCODER_BOX_NOT_FOUND,
    INVALID_NUMBER_OF_GUIDELINE_DESCRIPTORS,
    GDLS_NOT_FOUND,
    GDLS_INVALID_NUMBER_OF_PROPERTIES,
};

/// A field is missing or holds what it may not.
enum class ReadErrorCodes : std::int32_t {
    FILE_OPENING_FAILED,
    INVALID_MEMORY_ACCES,
    INVALID_BOOL,
    INVALID_ENUM,
    INVALID_VALUE,
};

/// A box has a version or a layout that we do not know.
enum class BoxErrorCodes : std::int32_t {
    FTYP_INVALID_MAJOR_BRAND,
    FTYP_INVALID_MINOR_VERSION,
    FTYP_UNKNOWN_COMPATIBLE_BRAND,
    HDLR_INVALID_HANDLER_TYPE,
    IINF_INVALID_VERSION,
    ILOC_INVALID_VERSION,
    INFE_INVALID_VERSION,
    IPMA_INVALID_VERSION,
    IPRP_IPCO_NOT_FOUND,
    IREF_INVALID_VERSION,
    META_HDLR_NOT_FOUND,
    PITM_INVALID_VERSION,
};

/// A field does not fit where it is to be written.
enum class WriteErrorCodes : std::int32_t {
    INVALID_MEMORY_ACCESS,
    INVALID_VALUE,
    INVALID_PROPERTY_ID,
};

// The name of a code; empty for a value that has none.

[[nodiscard]] std::string_view CodeName(DecoderErrorCodes code);
[[nodiscard]] std::string_view CodeName(FileValidationErrorCodes code);
[[nodiscard]] std::string_view CodeName(ReadErrorCodes code);
[[nodiscard]] std::string_view CodeName(BoxErrorCodes code);
[[nodiscard]] std::string_view CodeName(WriteErrorCodes code);

} // namespace ZLDLib
