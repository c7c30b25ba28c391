#pragma once

// The metadata that the module and its host hand each other. The host may come from another compiler, so the
// interfaces are plain tables of functions: no virtual destructors, no overloads, no records passed by
// value, and neither side may apply dynamic_cast or typeid to the other's objects.
//
// Reference counts are not atomic. A list and its items belong to one thread at a time.

#include <cstddef>
#include <cstdint>

/// A GUID as Windows lays it out in memory.
struct MD_Guid {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::uint8_t data4[8];

    bool operator==(const MD_Guid&) const = default;
};
static_assert(sizeof(MD_Guid) == 16);

// The kinds of item, each with what MD_MetadataItem::GetData points to.

/// The first MD_ExifEntry of a chain, or null for an empty one.
inline constexpr MD_Guid MD_KIND_EXIF = {
    0x51493775, 0xA5B1, 0x4CA7, {0xBB, 0x31, 0x7C, 0x46, 0x85, 0x6D, 0x35, 0xB9}};
/// The first MD_IptcRecord of a chain, or null for an empty one.
inline constexpr MD_Guid MD_KIND_IPTC = {
    0x0FE63733, 0x3850, 0x4A82, {0x82, 0x59, 0x3D, 0x71, 0x76, 0xD8, 0x5D, 0xEA}};
/// An MD_Blob with an ICC profile.
inline constexpr MD_Guid MD_KIND_COLOUR_PROFILE = {
    0x5374B17D, 0xFDBE, 0x4355, {0x82, 0xCB, 0xBA, 0x0D, 0x9A, 0x85, 0xEC, 0x4F}};
/// An MD_Blob with the contents of a sound file.
inline constexpr MD_Guid MD_KIND_AUDIO = {
    0x71E96A15, 0x9A0D, 0x400A, {0x90, 0xDA, 0x32, 0x35, 0x1F, 0xC2, 0x0C, 0x82}};
/// An MD_Blob with the text of an XMP packet and its NUL.
inline constexpr MD_Guid MD_KIND_XMP = {
    0x3B66F00F, 0x4AD0, 0x11D9, {0xB0, 0x8F, 0x00, 0xE0, 0x18, 0x76, 0x3F, 0x3C}};
/// The maker's own block, in the form of MD_KIND_IPTC.
inline constexpr MD_Guid MD_KIND_KRT = {
    0xA9FA7EA2, 0xC613, 0x42F3, {0x88, 0x45, 0xD1, 0x5B, 0x96, 0x45, 0x40, 0x15}};
/// A std::uint32_t.
inline constexpr MD_Guid MD_KIND_THUMBNAIL_SIZE = {
    0x423482D5, 0x993D, 0x4714, {0x82, 0x31, 0x2F, 0xB9, 0x7F, 0xFA, 0x0B, 0xC5}};
/// A std::uint32_t.
inline constexpr MD_Guid MD_KIND_MAKER_NOTE_OFFSET = {
    0x6775C521, 0x6BFB, 0x426A, {0xA0, 0xA9, 0x3C, 0xBF, 0xB7, 0x46, 0x40, 0x89}};

/// The bytes in one value of each TIFF field type. Any later type counts as 0.
inline constexpr std::uint8_t TiffTypeSizes[] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};

/// One TIFF field.
struct MD_ExifEntry {
    std::uint16_t tag;
    std::uint16_t type;
    std::uint32_t count;
    union {
        std::uint64_t word;        ///< When IsInline(): the value, in the low 32 bits.
        const std::uint8_t* bytes; ///< Otherwise: ValueSize() bytes.
    };
    const MD_ExifEntry* next;

    [[nodiscard]] std::uint64_t ValueSize() const
    {
        return type < sizeof TiffTypeSizes ? std::uint64_t{TiffTypeSizes[type]} * count : 0;
    }
    [[nodiscard]] bool IsInline() const { return ValueSize() <= sizeof(std::uint32_t); }
};
static_assert(sizeof(MD_ExifEntry) == 24 && offsetof(MD_ExifEntry, type) == 2 &&
              offsetof(MD_ExifEntry, count) == 4 && offsetof(MD_ExifEntry, word) == 8 &&
              offsetof(MD_ExifEntry, next) == 16);

/// One tag with its NUL-terminated strings.
struct MD_IptcRecord {
    std::uint32_t tag;
    std::int32_t count;
    union {
        const char* string;         ///< When `count` is 1.
        const char* const* strings; ///< Otherwise.
    };
    const MD_IptcRecord* next;

    [[nodiscard]] const char* StringAt(int index) const { return count == 1 ? string : strings[index]; }
};
static_assert(sizeof(MD_IptcRecord) == 24 && offsetof(MD_IptcRecord, count) == 4 &&
              offsetof(MD_IptcRecord, string) == 8 && offsetof(MD_IptcRecord, next) == 16);

/// The start of a block in which `length` bytes follow directly.
struct MD_Blob {
    std::uint32_t length;

    [[nodiscard]] const std::uint8_t* Bytes() const
    {
        return reinterpret_cast<const std::uint8_t*>(this + 1);
    }
};
static_assert(sizeof(MD_Blob) == 4);

/// The flag of Destroy that asks for the object's memory to be freed as well.
inline constexpr unsigned MD_DESTROY_FREE = 1;

/// One piece of metadata. It is born with one reference, which its maker holds.
class MD_MetadataItem {
public:
    /// Fills in `kind` and returns it.
    virtual MD_Guid* GetKind(MD_Guid* kind) const = 0;
    /// Good for as long as the item lives. Null for an empty chain, and for a blob that could not be had.
    virtual const void* GetData() const = 0;
    /// Gives up one reference; the last one destroys the item.
    virtual void Release() = 0;
    /// Returns the new number of references.
    virtual int AddRef() = 0;
    /// For Release to call. It stands where the host's compiler puts a virtual destructor.
    virtual void Destroy(unsigned flags) = 0;

protected:
    ~MD_MetadataItem() = default;
};

/// Items of different kinds, each held by one reference. It is born with one reference itself.
class MD_MetadataList {
public:
    virtual int GetCount() const = 0;
    /// The item with a reference added for the caller. Null for an index outside the list.
    virtual MD_MetadataItem* GetItem(int index) const = 0;
    /// Removes the items of this one's kind, appends it with a reference added, and returns its index.
    virtual int Add(MD_MetadataItem* item) = 0;
    virtual void RemoveKind(const MD_Guid* kind) = 0;
    /// Does nothing for an index outside the list.
    virtual void RemoveAt(int index) = 0;
    /// Gives up one reference; the last one releases the items and destroys the list.
    virtual void Release() = 0;
    /// Returns the new number of references.
    virtual int AddRef() = 0;
    /// For Release to call. It stands where the host's compiler puts a virtual destructor.
    virtual void Destroy(unsigned flags) = 0;

protected:
    ~MD_MetadataList() = default;
};
