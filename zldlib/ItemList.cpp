/*
 * Builds the flat list of items from the separate boxes that describe them. The primary id and its
 * references give the ids; a record for each distinct id is then filled in with type, name, data
 * and properties, one box at a time. Next, the data is copied out of the document into storage
 * that all items share. A box that is missing or contradicts the others ends the work with its own
 * error code, so the order of the steps decides which error a document with several faults gives.
 */
#include "zldlib/ItemList.h"

#include "zldlib/boxes/IDAT.h"
#include "zldlib/boxes/IINF.h"
#include "zldlib/boxes/ILOC.h"
#include "zldlib/boxes/IPRP.h"
#include "zldlib/boxes/IREF.h"
#include "zldlib/boxes/PITM.h"

#include <algorithm>

namespace ZLDLib {
namespace {

using namespace Boxes;
using enum FileValidationErrorCodes;

/// What a document says about one id. However often the id is listed, this is resolved and held once.
struct Record {
    std::uint32_t id = 0;
    ItemType type = ItemType::NONE;
    std::string name = {};
    ByteView data = {};
    // Entries may be null, for a property that is not essential. Users of the list have to check.
    std::vector<BoxPtr> properties = {};
};

struct Storage {
    std::vector<Record> records; ///< In the order in which their ids are first listed.
    // The views in the records point into this buffer once CopyData has run, so it must not be
    // changed or reallocated afterwards.
    Bytes data;
};

template <class T>
std::shared_ptr<const T> RequireBox(const Container& root, FileValidationErrorCodes otherwise)
{
    std::shared_ptr<const T> box = root.FindBox<T>();
    Require(box != nullptr, otherwise);
    return box;
}

ByteView FindItemData(const Container& root)
{
    // The view is copied out of the box, and refers to the document rather than to the box. It is
    // valid as long as the document is.
    const std::optional<ByteView> payload = RequireBox<IDAT>(root, IDAT_NOT_FOUND)->inPlace;
    Require(payload.has_value(), EMPTY_IDAT);
    return *payload;
}

std::vector<std::uint32_t> ListIds(const IREF& iref, std::uint32_t primaryId)
{
    Require(!iref.GetChildren().empty(), EMPTY_IREF);
    std::vector<std::uint32_t> ids = iref.GetReferences(primaryId);
    Require(!ids.empty(), EMPTY_ITEM_REFERENCES);
    // The primary item comes first, then its references in their order. An id that occurs twice
    // stays twice: primary 1 with references 2, 3, 2 gives 1, 2, 3, 2.
    ids.insert(ids.begin(), primaryId);
    return ids;
}

/// Starts a record for each id, and tells where it is.
ItemIndex<std::size_t> AddRecords(const std::vector<std::uint32_t>& ids, std::vector<Record>& records)
{
    ItemIndex<std::size_t> positions;
    for (const std::uint32_t id : ids) {
        // An id seen before is not inserted again and gets no second record. The ids 7, 9, 7 give
        // two records, with 7 at 0 and 9 at 1. Positions are used because pointers would not
        // survive the growth of the vector.
        if (positions.try_emplace(id, records.size()).second)
            records.push_back({id});
    }
    return positions;
}

void ResolveTypesAndNames(const IINF& iinf, std::vector<Record>& records)
{
    Require(!iinf.GetChildren().empty(), EMPTY_IINF);
    // A missing entry is only noted at first, so that an unknown type in a later record is
    // reported in preference to it.
    bool allFound = true;
    for (Record& record : records) {
        const INFE::Entry* entry = iinf.FindEntry(record.id);
        if (!entry) {
            allFound = false;
            continue;
        }
        const std::optional<ItemType> type = ItemTypeFromName(entry->itemType);
        Require(type.has_value(), UNKNOWN_ITEM_TYPE);
        record.type = *type;
        record.name = entry->itemName;
    }
    Require(allFound, MISSING_ITEM_IDS);
}

void ResolveData(const ILOC& iloc, ByteView itemData, std::vector<Record>& records)
{
    Require(!iloc.GetItems().empty(), EMPTY_ILOC);
    for (Record& record : records) {
        const std::vector<ILOC::Item::Extent> extents = iloc.GetExtents(record.id);
        Require(!extents.empty(), EMPTY_ITEM_EXTENTS);
        Require(extents.size() == 1, INVALID_ITEM_EXTENT_NUMBER);
        const ILOC::Item::Extent& extent = extents.front();
        // The length is compared with what is left after the offset, because offset + length could
        // overflow. With 10 bytes and offset 4, a length up to 6 is accepted. The first half of
        // the condition keeps the subtraction from going below zero.
        Require(extent.offset <= itemData.size() && extent.length <= itemData.size() - extent.offset,
                INVALID_ITEM_EXTENT_LOCATION);
        record.data = itemData.subspan(extent.offset, extent.length);
    }
    // This waits until all extents are checked, so a bad location in any record is reported before
    // an empty one. It needs the types, so ResolveTypesAndNames must have run. Only EXIF items may
    // be empty.
    for (const Record& record : records)
        Require(!record.data.empty() || record.type == ItemType::EXIF, EMPTY_ITEM_DATA);
}

void ResolveProperties(const IPRP& iprp, std::vector<Record>& records)
{
    Require(!iprp.GetChildren().empty(), EMPTY_IPMA);
    const std::vector<BoxPtr>& properties = iprp.properties.GetChildren();
    for (Record& record : records) {
        for (const auto [index, essential] : iprp.GetAssociations(record.id)) {
            // Indexes count from 1, so 3 means properties[2], and 0 is refused.
            Require(index >= 1 && index <= properties.size(), INVALID_ASSOCIATION_INDEX);
            Require(properties[index - 1] || !essential, UNKNOWN_REQUIRED_PROPERTY);
            record.properties.push_back(properties[index - 1]);
        }
        Require(!record.properties.empty(), EMPTY_ASSOCIATIONS);
    }
}

/// Moves the records' views from the document to a copy. Bytes that several items cover are copied once, and
/// those that none covers, such as the layers of a document that is only to be shown, not at all.
Bytes CopyData(std::vector<Record>& records)
{
    // These point into the records, which must not be added to or moved until the views have been
    // rewritten.
    std::vector<ByteView*> views;
    views.reserve(records.size());
    for (Record& record : records)
        views.push_back(&record.data);
    std::ranges::sort(views, {}, [](const ByteView* view) { return view->data(); });

    // Of each view, the end that no view before it covers.
    std::vector<ByteView> tails;
    tails.reserve(views.size());
    std::size_t size = 0;
    // There is at least one view, since the list of ids starts with the primary one.
    const std::uint8_t* covered = views.front()->data();
    for (const ByteView* view : views) {
        // A view that lies wholly within earlier ones gets an empty tail at the end of the covered
        // range. For views of bytes 0 to 6 and 4 to 10, ends excluded, the tails are 0 to 6 and 6
        // to 10.
        const std::uint8_t* first = std::max(covered, view->data());
        covered = std::max(covered, view->data() + view->size());
        size += tails.emplace_back(first, covered).size();
    }

    Bytes copy;
    // Reserving the full size keeps the inserts below from reallocating, which would leave the
    // views already rewritten pointing to freed memory.
    copy.reserve(size);
    for (std::size_t i = 0; i < views.size(); ++i) {
        // The end of the copy matches the start of the tail, so going back by the part already
        // covered finds the start of the view. In the example above, the second view starts at 6 -
        // (6 - 4) = 4.
        const std::size_t offset = copy.size() - (tails[i].data() - views[i]->data());
        copy.insert(copy.end(), tails[i].begin(), tails[i].end());
        *views[i] = ByteView(copy).subspan(offset, views[i]->size());
    }
    return copy;
}

} // namespace

std::vector<LoadZLD::Item> BuildItemList(const Container& root)
{
    const std::uint32_t primaryId = RequireBox<PITM>(root, PITM_NOT_FOUND)->itemId;
    const ByteView itemData = FindItemData(root);
    const std::vector<std::uint32_t> ids = ListIds(*RequireBox<IREF>(root, IREF_NOT_FOUND), primaryId);

    const auto storage = std::make_shared<Storage>();
    std::vector<Record>& records = storage->records;
    const ItemIndex<std::size_t> positions = AddRecords(ids, records);
    ResolveTypesAndNames(*RequireBox<IINF>(root, IINF_NOT_FOUND), records);
    ResolveData(*RequireBox<ILOC>(root, ILOC_NOT_FOUND), itemData, records);
    ResolveProperties(*RequireBox<IPRP>(root, IPRP_NOT_FOUND), records);
    storage->data = CopyData(records);

    std::vector<LoadZLD::Item> items;
    items.reserve(ids.size());
    // Going through the ids rather than the records gives a repeated id one item for each time it
    // is listed, all built from the same record. Each item holds the storage, which keeps its data
    // alive.
    for (const std::uint32_t id : ids) {
        const Record& record = records[positions.at(id)];
        items.push_back({record.type, record.name, id, record.properties, record.data, storage});
    }
    return items;
}

} // namespace ZLDLib
