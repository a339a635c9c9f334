/*
 * Builds the game data object and ties it to the engine. getFileData reads and deciphers packaged
 * tables for the table and text bases, layout labels get their words through a translator hook,
 * and pictures come from one shared cache that resetPictures starts afresh. init sets up that
 * cache, the hooks and the login flow; the login methods only pass on to the flow, so they need
 * init to have run.
 */
#include "CData.h"

#include "HostInterface.h"
#include "Loading/Loading.h"
#include "LoginFlow.h"
#include "base/UpdateManifest.h"
#include "engine/Platform.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "engine/text/Label.h"

namespace {

constexpr const char* kCommonSheet = "ccbResources/item/item_02.plist";
constexpr int kLoadingZ = 1;
constexpr int kServerBulletinType = 100;

/// Starts the picture cache afresh. It has the archives' key from the outset, because layouts name archives too.
void resetPictures() {
    eng::Pictures& pictures = eng::pictures() = eng::Pictures();
    pictures.setArchiveKey(currentHost().settings.textureKeyWords());
    pictures.addSheet(kCommonSheet);
}

/// Loads the enciphered sheet of one picture, and returns the name of its frame.
std::string loadArchive(std::string_view folder, const std::string& name) {
    // For the folder "monster" and the name "m_0012", the stem is "ccbResources/monster/m_0012";
    // the sheet is then the ".plist" and ".pvr.ccz" of that stem, and the frame is "m_0012.png".
    const std::string stem = fmt::format("ccbResources/{}/{}", folder, name);
    eng::pictures().addSheet(stem + ".plist", stem + ".pvr.ccz");
    return name + ".png";
}

bulletinContents serverBulletin(const JsonView& source) {
    // The name comes from the server, so one that isSafeResourceName refuses is never joined to
    // the path and the fallback is used instead.
    const auto picture = [&](const char* member, const char* fallback) {
        const std::string name = source[member].asString();
        return isSafeResourceName(name) ? "ccbResources/bulletin/" + name : fallback;
    };
    return {
        .type = kServerBulletinType,
        .buttonName = getConfigOfchinese("btn_ok"),
        .title = source["title"].asString(),
        .titleImage = picture("titleImage", "ccbResources/out_ui/systemgonggao.png"),
        .contentsImage = picture("contentsImage", ""),
        .contentsTitle = source["title"].asString(),
        .contents = source["contents"].asString(),
    };
}

} // namespace

CData::CData() : Tables(getFileData), Texts(getFileData, eng::platform().language) {}

// The translator set in init holds `this`, so it must be cleared before the object goes, or the
// next layout read would call into a dead object.
CData::~CData() {
    eng::LayoutReader::setTranslator({});
}

CData* CData::getCData() {
    return &gameData();
}

CData& gameData() {
    return eng::service<CData>();
}

bool CData::init() {
    resetPictures();
    setMissingKeyHook([](std::string_view table, std::string_view key) {
        eng::reportProblem(fmt::format("json/{}.json has no key \"{}\"", table, key));
    });
    eng::LayoutReader::setTranslator(
        [this](const std::string& member, eng::Node& node) { ChangeLabelText(member, node); });
    login_ = eng::makeRef<LoginFlow>();
    return true;
}

std::string CData::getFileData(const std::string& path) {
    const std::optional<std::string> bytes = eng::files().read(path);
    return bytes ? decipherTable(*kx::AES::GetInstance(currentHost().settings.cipherKey), *bytes) : std::string();
}

// Tables, texts, layouts and pictures are all renewed together, so that none is left over from
// before the update. resetPictures also puts back the key and the common sheet, which a bare new
// cache lacks.
void CData::reloadResources() {
    reload();
    initLanguageDecMap();
    eng::LayoutReader::dropCache();
    resetPictures();
}

int CData::getCurTime() {
    return static_cast<int>(eng::now());
}

void CData::ChangeLabelText(const std::string& member, eng::Node& node) const {
    // The reader hands over members of every type. Nodes that are not labels drop out here, and a
    // label for which labelText finds nothing keeps the text it has.
    auto* label = dynamic_cast<eng::Label*>(&node);
    if (!label)
        return;
    if (std::optional<std::string> text = labelText(member))
        label->setText(std::move(*text));
}

std::string CData::getConfigOfRandName() const {
    return Tables::getConfigOfRandName(static_cast<std::uint32_t>(eng::random().next()));
}

void CData::setCurBulletinContents(const JsonView& keys, const JsonView& serverBulletins) {
    for (const JsonView& source : serverBulletins)
        addBulletin(serverBulletin(source));
    const std::vector<bulletinContents> packaged = getBulletinContents();
    for (const int key : keys.asInts()) {
        // Keys count from 1. With three packaged bulletins, key 3 takes index 2, while keys 0 and
        // 4 are skipped.
        if (key >= 1 && key <= std::ssize(packaged))
            addBulletin(packaged[key - 1]);
    }
}

std::string CData::getPetMonsterName(int number) {
    return loadArchive("monster", formatText("m_%04d", number));
}

std::string CData::getBallName(const std::string& name) {
    return loadArchive("ball", name);
}

std::string CData::getBiconName(int number) {
    return loadArchive("bicon", formatText("bi_%04d", number));
}

std::string CData::getPetIcomName(int templateId) const {
    const tb_pet_template_ItemData* pet = getConfigOftb_pet_template(templateId);
    // The archive is named by the icon number in the template's row, not by the template's id.
    return pet ? loadArchive("icon", formatText("c_%04d", pet->icon)) : std::string();
}

void CData::showLoading(bool autoClose) {
    eng::Scene* scene = eng::director().runningScene();
    // The tag marks the overlay: this check keeps it to one for a scene, and closeLoading finds it
    // by the same tag.
    if (!scene || scene->childByTag(kLoadingTag))
        return;
    if (Loading* overlay = scene->addChild(Loading::create(), kLoadingZ, kLoadingTag))
        overlay->SetAutoClose(autoClose);
}

void CData::closeLoading() {
    if (eng::Scene* scene = eng::director().runningScene())
        scene->removeChildByTag(kLoadingTag);
}

void CData::SendLoginIn(int type, const std::string& userName, const std::string& password) {
    login_->SendLoginIn(type, userName, password);
}

void CData::SendBeginGame() {
    login_->SendBeginGame();
}

void CData::Reconnect() {
    login_->Reconnect();
}

void CData::ShowSocketErrorMessage() {
    login_->ShowSocketErrorMessage();
}
