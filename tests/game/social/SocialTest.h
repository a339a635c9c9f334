#pragma once

#include "CData.h"
#include "HostInterface.h"
#include "haoyou/shejiaoManager.h"
#include "server/game/World.h"
#include "tests/game/ScreenTest.h"
#include "tests/support/TestClient.h"
#include "zhujiemian/homePage.h"
#include "zhujiemian/zhujiemian.h"

namespace test {

/// A veteran on the social hub, with a second account at hand to play the other side.
class SocialTest : public ScreenTest {
protected:
    /// Waits for the replies, and for whatever slides in.
    void press(const std::string& name) {
        tap(name);
        rest();
    }
    void rest() {
        settle();
        wait(0.8);
    }
    void enterSocialHub() {
        playAtHome();
        press("gam");
    }
    void answerBox(const std::string& captionKey) {
        tapCaption(captionKey);
        rest();
    }
    void dismissBox(const std::string& key) {
        waitForBox(key);
        answerBox("btn_ok");
    }

    /// The shown nodes of that name, from the top down; without the status bar's, which has some of the same names.
    [[nodiscard]] std::vector<eng::Node*> column(const std::string& name) const {
        std::vector<eng::Node*> found =
            nodes([&](eng::Node& node) { return node.name() == name && !hub().statusBarLayer->encloses(&node); });
        std::ranges::stable_sort(found, std::greater(), [](eng::Node* node) { return middleOf(node).y; });
        return found;
    }
    [[nodiscard]] std::vector<std::string> columnTexts(const std::string& name) const {
        std::vector<std::string> found;
        for (eng::Node* node : column(name))
            found.push_back(dynamic_cast<eng::Label&>(*node).text());
        return found;
    }
    void pressRow(const std::string& name, int row) {
        tap(column(name).at(row));
        rest();
    }
    [[nodiscard]] std::string badge(const std::string& name) const {
        return dynamic_cast<eng::Sprite&>(*column(name).at(0)).pictureName();
    }

    /// The account of the player "阿宝".
    TestClient& other() {
        if (!other_) {
            server().setVeteran(false);
            other_.emplace(currentHost().settings.gameHost, [this] { server().poll(std::chrono::milliseconds(1)); });
            other_->enterGame("阿宝");
        }
        return *other_;
    }

private:
    std::optional<TestClient> other_;
};

} // namespace test
