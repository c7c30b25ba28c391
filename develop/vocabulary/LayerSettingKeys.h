/*
 * Gives each stored layer-setting name one compile-time constant, so that code which writes a
 * setting and code which reads it can share a spelling. The constants view string literals, so
 * they allocate nothing and stay valid for the whole run. LayerSettingKeys offers the same names
 * as data, for code that has to walk through them. A new key needs a constant here, a larger array
 * size and an entry in the array's definition at the matching place. The five groups start at
 * indices 0, 28, 42, 51 and 83.
 */
#pragma once

#include <array>
#include <string_view>

/// The names under which layer settings are stored. They are exact, misspellings included.
namespace LayerKey {

// The kinds of adjustment layer.
inline constexpr std::u16string_view kAdjustmentLayerAddSolidColor = u"AdjustmentLayerAddSolidColor";
// The kinds are in alphabetical order, and the array follows it. A kind added in the middle moves
// each later key up by one: this name has index 1, and would have 2 after an insertion before it.
inline constexpr std::u16string_view kAdjustmentLayerAdvancedColor = u"AdjustmentLayerAdvancedColor";
inline constexpr std::u16string_view kAdjustmentLayerBlackAndWhite = u"AdjustmentLayerBlackAndWhite";
inline constexpr std::u16string_view kAdjustmentLayerBlur = u"AdjustmentLayerBlur";
inline constexpr std::u16string_view kAdjustmentLayerClarity = u"AdjustmentLayerClarity";
inline constexpr std::u16string_view kAdjustmentLayerColorBalance = u"AdjustmentLayerColorBalance";
// Capitals count when the views are compared: ColorLUT and ColorLut would be two different keys.
inline constexpr std::u16string_view kAdjustmentLayerColorLUT = u"AdjustmentLayerColorLUT";
inline constexpr std::u16string_view kAdjustmentLayerCurves = u"AdjustmentLayerCurves";
inline constexpr std::u16string_view kAdjustmentLayerDehaze = u"AdjustmentLayerDehaze";
inline constexpr std::u16string_view kAdjustmentLayerDenoise = u"AdjustmentLayerDenoise";
inline constexpr std::u16string_view kAdjustmentLayerExposure = u"AdjustmentLayerExposure";
inline constexpr std::u16string_view kAdjustmentLayerGradientMap = u"AdjustmentLayerGradientMap";
inline constexpr std::u16string_view kAdjustmentLayerHSL = u"AdjustmentLayerHSL";
inline constexpr std::u16string_view kAdjustmentLayerInvert = u"AdjustmentLayerInvert";
inline constexpr std::u16string_view kAdjustmentLayerLCE = u"AdjustmentLayerLCE";
inline constexpr std::u16string_view kAdjustmentLayerLevels = u"AdjustmentLayerLevels";
inline constexpr std::u16string_view kAdjustmentLayerLowLight = u"AdjustmentLayerLowLight";
inline constexpr std::u16string_view kAdjustmentLayerPhotoEffect = u"AdjustmentLayerPhotoEffect";
inline constexpr std::u16string_view kAdjustmentLayerPosterize = u"AdjustmentLayerPosterize";
inline constexpr std::u16string_view kAdjustmentLayerRGB = u"AdjustmentLayerRGB";
inline constexpr std::u16string_view kAdjustmentLayerSaturation = u"AdjustmentLayerSaturation";
inline constexpr std::u16string_view kAdjustmentLayerSharpen = u"AdjustmentLayerSharpen";
inline constexpr std::u16string_view kAdjustmentLayerSkinTune = u"AdjustmentLayerSkinTune";
inline constexpr std::u16string_view kAdjustmentLayerSplitTone = u"AdjustmentLayerSplitTone";
inline constexpr std::u16string_view kAdjustmentLayerThreshold = u"AdjustmentLayerThreshold";
inline constexpr std::u16string_view kAdjustmentLayerVibrance = u"AdjustmentLayerVibrance";
inline constexpr std::u16string_view kAdjustmentLayerVignette = u"AdjustmentLayerVignette";
// The last of the 28 kinds, at index 27. The AdjustmentLayer prefix is not enough to recognise a
// kind, because AdjustmentLayerSetting, near the end, has it too and names the container.
inline constexpr std::u16string_view kAdjustmentLayerWhiteBalance = u"AdjustmentLayerWhiteBalance";

// Text, page and layer properties.
inline constexpr std::u16string_view kStringWithFormatting = u"StringWithFormating";
inline constexpr std::u16string_view kTextLayerSetting = u"TextLayerSetting";
inline constexpr std::u16string_view kRGBImagePageProperties = u"RGBImagePageProperties";
inline constexpr std::u16string_view kOpacity = u"Opacity";
// A different key from the FX_ names that end in BLEND_MODE, which belong to single effects.
inline constexpr std::u16string_view kBlendMode = u"BlendMode";
inline constexpr std::u16string_view kVisibility = u"Visibility";
inline constexpr std::u16string_view kClipped = u"Clipped";
inline constexpr std::u16string_view kName = u"Name";
// Six matrix keys follow, with a first digit from 1 to 3 and a second of 1 or 2. There is no key
// for a third column, such as Matrix13.
inline constexpr std::u16string_view kMatrix11 = u"Matrix11";
inline constexpr std::u16string_view kMatrix12 = u"Matrix12";
inline constexpr std::u16string_view kMatrix21 = u"Matrix21";
inline constexpr std::u16string_view kMatrix22 = u"Matrix22";
inline constexpr std::u16string_view kMatrix31 = u"Matrix31";
inline constexpr std::u16string_view kMatrix32 = u"Matrix32";

// Camera values.
inline constexpr std::u16string_view kFocalLength = u"FocalLength";
inline constexpr std::u16string_view kFocalDistance = u"FocalDistance";
// The stored text has an extra a, although the constant's name is spelled in the usual way.
// Correcting the text would stop it matching settings already stored under it.
inline constexpr std::u16string_view kAperture = u"Aperature";
inline constexpr std::u16string_view kLensModel = u"LensModel";
inline constexpr std::u16string_view kCameraMake = u"CameraMake";
inline constexpr std::u16string_view kCameraModel = u"CameraModel";
inline constexpr std::u16string_view kShutterSpeed = u"ShutterSpeed";
inline constexpr std::u16string_view kISOValue = u"ISOValue";
// Separate from the Aperature key above, so setting one does not set the other.
inline constexpr std::u16string_view kFNumber = u"FNumber";

// Layer-style effects.
inline constexpr std::u16string_view kLayerStyleProperties = u"LayerStyleProperties";
// From here to the end of the group the names are in capitals with underscores: FX_, then the
// effect, then its property. Each effect has its own ACTIVE key, apart from its other values.
inline constexpr std::u16string_view kFxBlurActive = u"FX_BLUR_ACTIVE";
inline constexpr std::u16string_view kFxBlurStrength = u"FX_BLUR_STRENGTH";
inline constexpr std::u16string_view kFxShadowActive = u"FX_SHADOW_ACTIVE";
inline constexpr std::u16string_view kFxShadowRadius = u"FX_SHADOW_RADIUS";
inline constexpr std::u16string_view kFxShadowOpacity = u"FX_SHADOW_OPACITY";
inline constexpr std::u16string_view kFxShadowDistance = u"FX_SHADOW_DISTANCE";
inline constexpr std::u16string_view kFxShadowAngle = u"FX_SHADOW_ANGLE";
// The effect keys spell COLOUR with a u, while the adjustment kinds have Color, as in
// AdjustmentLayerColorBalance.
inline constexpr std::u16string_view kFxShadowColour = u"FX_SHADOW_COLOUR";
inline constexpr std::u16string_view kFx3DActive = u"FX_3D_ACTIVE";
inline constexpr std::u16string_view kFx3DWeight = u"FX_3D_WEIGHT";
inline constexpr std::u16string_view kFx3DElevation = u"FX_3D_ELEVATION";
inline constexpr std::u16string_view kFx3DRadius = u"FX_3D_RADIUS";
inline constexpr std::u16string_view kFx3DAngle = u"FX_3D_ANGLE";
inline constexpr std::u16string_view kFxOutlineActive = u"FX_OUTLINE_ACTIVE";
inline constexpr std::u16string_view kFxOutlineThickness = u"FX_OUTLINE_THICKNESS";
inline constexpr std::u16string_view kFxOutlineBlur = u"FX_OUTLINE_BLUR";
inline constexpr std::u16string_view kFxOutlineOpacity = u"FX_OUTLINE_OPACITY";
inline constexpr std::u16string_view kFxOutlineColour = u"FX_OUTLINE_COLOUR";
inline constexpr std::u16string_view kFxInnerGlowActive = u"FX_INNER_GLOW_ACTIVE";
inline constexpr std::u16string_view kFxInnerGlowBlur = u"FX_INNER_GLOW_BLUR";
inline constexpr std::u16string_view kFxInnerGlowThickness = u"FX_INNER_GLOW_THICKNESS";
inline constexpr std::u16string_view kFxInnerGlowOpacity = u"FX_INNER_GLOW_OPACITY";
inline constexpr std::u16string_view kFxInnerGlowColour = u"FX_INNER_GLOW_COLOUR";
// Among the effects, just the inner glow and the inner shadow have a blend-mode key.
inline constexpr std::u16string_view kFxInnerGlowBlendMode = u"FX_INNER_GLOW_BLEND_MODE";
// The prefix FX_SHADOW_ does not match these names, so it picks out the six keys of the other
// shadow. A search for SHADOW_ACTIVE anywhere in the name would find both effects.
inline constexpr std::u16string_view kFxInnerShadowActive = u"FX_INNER_SHADOW_ACTIVE";
inline constexpr std::u16string_view kFxInnerShadowRadius = u"FX_INNER_SHADOW_RADIUS";
inline constexpr std::u16string_view kFxInnerShadowOpacity = u"FX_INNER_SHADOW_OPACITY";
inline constexpr std::u16string_view kFxInnerShadowDistance = u"FX_INNER_SHADOW_DISTANCE";
inline constexpr std::u16string_view kFxInnerShadowAngle = u"FX_INNER_SHADOW_ANGLE";
inline constexpr std::u16string_view kFxInnerShadowColour = u"FX_INNER_SHADOW_COLOUR";
inline constexpr std::u16string_view kFxInnerShadowBlendMode = u"FX_INNER_SHADOW_BLEND_MODE";

// The container of settings, and its version.
inline constexpr std::u16string_view kAdjustmentLayerSetting = u"AdjustmentLayerSetting";
// The version is stored under two keys, so a reader needs both to know it in full.
inline constexpr std::u16string_view kMajorVersion = u"MajorVersion";
inline constexpr std::u16string_view kMinorVersion = u"MinorVersion";
// The last key, at index 86, which accounts for the array's size of 87.
inline constexpr std::u16string_view kType = u"Type";

} // namespace LayerKey

/// Every key, in the order above.
extern const std::array<std::u16string_view, 87> LayerSettingKeys;
