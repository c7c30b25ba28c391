/*
 * Makes one payload that holds all the sample metadata, then one payload for each of its items
 * alone.
 */
#include "fuzz/Seeds.h"
#include "tests/support/Documents.h"

Seeds MakeSeeds()
{
    const auto all = SampleMetadata();
    Seeds seeds = {MetadataItem(all.get()).data};
    for (int index = 0; index < all->GetCount(); ++index) {
        const auto one = MakeMetadata<CMetadataList>();
        one->Add(MetadataItemRef(all->GetItem(index)).get());
        seeds.push_back(MetadataItem(one.get()).data);
    }
    return seeds;
}
