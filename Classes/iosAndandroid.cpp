#include "iosAndandroid.h"

#include "CData.h"
#include "KXJSON.h"
#include "PlayerMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Director.h"
#include "engine/storage/Files.h"
#include "widgets/CustomPopTest.h"

namespace {

constexpr float kAnswerDelaySeconds = 1;
/// A shared picture leaves out the status bar, and with it the player's purse.
constexpr float kScreenshotHeight = 817;

/// The path of the picture; empty when it could not be written.
std::string takeScreenshot() {
    eng::Director& director = eng::director();
    const std::filesystem::path file = eng::files().writableFolder() / "screenshot.png";
    const eng::Rect area(0, 0, director.windowSize().width, kScreenshotHeight + director.screenOffset());
    if (director.renderToPng(area, file))
        return file.string();
    eng::log("{} could not be written", file.string());
    return {};
}

bool isPurchaseSuccess(const JsonView& answer) {
    return answer.isArray() && answer.size() == 1 && answer[0].has("result") && answer[0]["result"].asString() != "0";
}

} // namespace

iosAndandroid* iosAndandroid::GetInstance() {
    return &eng::service<iosAndandroid>();
}

void iosAndandroid::CallbackSDK(int callType, Json::Value arguments) {
    if (callType == HostCall::Purchase && std::exchange(awaitingPurchase_, true)) {
        eng::log("A purchase waits for the store's answer; {} is not started", arguments["id"].asInt());
        return;
    }
    arguments["callType"] = std::to_string(callType);
    if (callType == HostCall::Share)
        arguments["filePath"] = takeScreenshot();
    JNI_JaveCommon(writeJson(KXJSON::ValueParseJSON(arguments)));
}

void iosAndandroid::JaveCallback(int callType, std::string text) {
    answers_.push_back({callType, std::move(text)});
    // A timer for each answer, so that a second one neither hurries nor delays the first.
    const std::string timer = std::to_string(++answersTaken_);
    eng::scheduler().start(this, timer.c_str(), {kAnswerDelaySeconds, false},
                           eng::weakCall(this, &iosAndandroid::newJaveCallback));
}

void iosAndandroid::newJaveCallback() {
    const int callType = answers_.front().callType;
    const JsonView answer = KXJSON::DataParse(answers_.front().text);
    answers_.pop_front();

    if (callType == HostCall::Purchase) {
        awaitingPurchase_ = false;
        setPayResult(isPurchaseSuccess(answer));
    } else if (callType == HostCall::PlatformLogin) {
        // The player may have tired of waiting and gone in with the device's account, whose game is now running.
        const bool isLoggedIn = !PlayerMgr::GetInstance()->getLoginData().type.empty();
        if (const std::string id = answer[0]["fbid"].asString(); !id.empty() && !isLoggedIn)
            gameData().SendLoginIn(LoginType::Platform, id, id);
    }
}

void iosAndandroid::setPayResult(bool success) {
    PlayerMgr::GetInstance()->setMsgBuyCode(success, false);
    CData::closeLoading();
    if (!success)
        showNotice(getConfigOfchinese("returns_transaction_fails"));
}
