/*
 * Keeps the two static records that describe the plug-in; InitPlugInInfo has to fill them before
 * GetPlugInInfo's answer is of use.
 */
#include "plugin/PlugInInfo.h"

namespace {

PlugInFormatInfo g_formatInfo;
PlugInInfo g_plugInInfo;

} // namespace

void InitPlugInInfo()
{
    // The written NUL and the literal's own one together form the empty string that ends the
    // extension list.
    g_formatInfo = {
        .reserved0 = 0,
        .formatCode = IDP_FORMAT_ZLD,
        .name = u"ZLD Image Format",
        .shortName = u"ZLD",
        .extensions = u"ZLD\0",
        .defaultExtension = u"ZLD",
        .value128 = 0xC8FFFF,
    };
    // Points at the other static record, so the host may keep following the pointer.
    g_plugInInfo = {
        .reserved0 = 0,
        .value4 = 200,
        .name = u"ZLD Image Format",
        .value88 = 0,
        .formatCount = 1,
        .formats = &g_formatInfo,
    };
}

const PlugInInfo& GetPlugInInfo()
{
    return g_plugInInfo;
}
