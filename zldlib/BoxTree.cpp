/*
 * Turns the bytes of a document into a tree of boxes and refuses one that breaks the basic rules.
 * ReadFile gives the root CreateBox as its factory, and CreateBox hands itself on to the
 * containers it makes, so one table of types serves every level. Rules about a single box run
 * through the hook set on it when it is made; rules about which boxes must be there wait until the
 * whole tree is read.
 */
#include "zldlib/BoxTree.h"

#include "zldlib/boxes/EmptyVersionBox.h"
#include "zldlib/boxes/EnumeratedBox.h"
#include "zldlib/boxes/FTYP.h"
#include "zldlib/boxes/IDAT.h"
#include "zldlib/boxes/IINF.h"
#include "zldlib/boxes/ILOC.h"
#include "zldlib/boxes/IPRP.h"
#include "zldlib/boxes/IREF.h"
#include "zldlib/boxes/ISPE.h"
#include "zldlib/boxes/LEIN.h"
#include "zldlib/boxes/LZWE.h"
#include "zldlib/boxes/META.h"
#include "zldlib/boxes/PITM.h"
#include "zldlib/boxes/PIXI.h"

#include <algorithm>
#include <array>

namespace ZLDLib {
namespace {

using namespace Boxes;
using enum FileValidationErrorCodes;

// The explicit length keeps the trailing NUL in the view; without it the brand would end after
// three characters and match no four-byte field.
constexpr std::string_view kFormatBrand("zld\0", IO::kFourCCSize);
constexpr std::string_view kMakerBrand = "krtc";
constexpr std::string_view kPictureHandler = "pict";
constexpr int kNewestDocumentVersion = 1;

struct BoxFactory {
    std::string_view type;
    BoxPtr (*create)();
};

template <class... Classes>
constexpr std::array<BoxFactory, sizeof...(Classes)> FactoriesOf()
{
    // Each class adds one entry. Its lambda captures nothing and so converts to a plain function
    // pointer, which lets the table be constexpr.
    return {BoxFactory{Classes::kType, []() -> BoxPtr { return std::make_shared<Classes>(); }}...};
}

constexpr auto kBoxFactoryMap =
    FactoriesOf<FTYP, META, HDLR, PITM, IINF, ILOC, IREF, IPRP, IPCO, IPMA, IDAT, LEIN, LZWE, PIXI, ISPE,
                EXIF, LRYI, RGBC, MSKC, ADJL, TXTL, LFXI, GDLS>();

/// The box as a T when it has the type of one, else null.
template <class T>
const T* As(const Box& box)
{
    if (box.GetType() != T::kType)
        return nullptr;
    const auto* typed = dynamic_cast<const T*>(&box);
    // A box that bears the type but is of another class raises an error here. Returning null would
    // let it pass ValidateBox unchecked.
    Require(typed != nullptr, UNKNOWN_BOX_TYPE);
    return typed;
}

bool IsAcceptedBrand(const std::string& brand)
{
    return brand == kFormatBrand || brand == kMakerBrand;
}

void ValidateBox(const Box& box)
{
    if (const auto* ftyp = As<FTYP>(box)) {
        Require(ftyp->GetInfo().majorBrand == kFormatBrand, UNKNOWN_FTYP_MAJOR_BRAND);
        // An empty list of compatible brands fails too, since any_of is false for it.
        Require(std::ranges::any_of(ftyp->GetInfo().compatibleBrands, IsAcceptedBrand), UNSUPPORTED_BRAND);
    } else if (const auto* hdlr = As<HDLR>(box)) {
        Require(hdlr->GetInfo().handlerType == kPictureHandler, INVALID_HANDLER_TYPE);
    } else if (const auto* lein = As<LEIN>(box)) {
        Require(lein->majorVersion <= kNewestDocumentVersion, INCOMPATIBLE_LEIN_VERSION);
    }
}

void ValidateFile(const Container& root)
{
    // A document without an `ftyp` is judged by the default one, under the same brand rules.
    if (!root.FindBox<FTYP>())
        ValidateBox(*FTYP::MakeDefault());

    const auto iprp = root.FindBox<IPRP>();
    Require(iprp != nullptr, IPRP_NOT_FOUND);
    Require(!iprp->properties.GetChildren().empty(), EMPTY_IPCO);
    Require(iprp->properties.FindBox<LEIN>() != nullptr, LEIN_NOT_FOUND);
}

} // namespace

BoxPtr CreateBox(const std::string& type)
{
    const auto factory = std::ranges::find(kBoxFactoryMap, type, &BoxFactory::type);
    if (factory == kBoxFactoryMap.end())
        return nullptr;

    BoxPtr box = factory->create();
    box->SetOnRead(ValidateBox);
    // A container that already brings its own child factory keeps it.
    if (auto* container = dynamic_cast<Container*>(box.get()); container && !container->HasChildFactory())
        container->SetChildFactory(CreateBox);
    // The properties are a container inside the IPRP, apart from its own children, so they need
    // the factory separately.
    if (auto* iprp = dynamic_cast<IPRP*>(box.get()))
        iprp->properties.SetChildFactory(CreateBox);
    return box;
}

std::unique_ptr<Container> ReadFile(ByteView document)
{
    IO::InputBufferStream stream(document);
    auto root = std::make_unique<Container>();
    root->SetChildFactory(CreateBox);
    root->ReadChildren(stream, ItemData::InPlace);
    ValidateFile(*root);
    return root;
}

} // namespace ZLDLib
