/*
 * Declares the calls that write a document's properties and its metadata to a stream as text.
 */
#pragma once

#include "host/MetadataList.h"

#include <ostream>

namespace Host {

void PrintDocument(std::ostream& out, const PlugInFormatInfo& format, const ImageInfo& image,
                   const PageInfo& page);
void PrintMetadata(std::ostream& out, const MetadataList& list);

} // namespace Host
