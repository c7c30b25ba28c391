#pragma once

#include "ID_ZLD.h"

#include <array>

/// The kinds of metadata that the host is offered.
inline constexpr std::array SupportedMetadataKinds = {MD_KIND_EXIF,  MD_KIND_IPTC, MD_KIND_COLOUR_PROFILE,
                                                      MD_KIND_AUDIO, MD_KIND_XMP,  MD_KIND_KRT};

/// Fills the records that describe the plug-in, which are zero until then.
void InitPlugInInfo();

[[nodiscard]] const PlugInInfo& GetPlugInInfo();
