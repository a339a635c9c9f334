#pragma once

#include "SharedValues.h"
#include "TextLookup.h"
#include "config/Tables.h"
#include "config/Texts.h"

namespace eng {
class Node;
}
class LoginFlow;

/// The kinds of account that can log in.
struct LoginType {
    enum Id : int { Device = 1, Platform = 2 };
};

/// The tag of the loading overlay on the running scene.
inline constexpr int kLoadingTag = 9999;

/// The game data object: the tables, the texts and the values that screens share (see the three bases), the sprite
/// sheets by number, the loading overlay and the way into the login flow. One for the run; main thread only.
class CData : public eng::Object, public Tables, public Texts, public SharedValues {
public:
    CData();
    ~CData() override;
    static CData* getCData();

    /// The deciphered text of a packaged table; empty when it cannot be read.
    static std::string getFileData(const std::string& path);
    /// Has everything that was read from the resources read afresh, after an update.
    void reloadResources();
    /// Seconds since the epoch.
    static int getCurTime();
    /// Gives a layout's label its text in the current language. The layout reader does this for every member.
    void ChangeLabelText(const std::string& member, eng::Node& node) const;
    /// A name for a character.
    [[nodiscard]] std::string getConfigOfRandName() const;
    /// Appends the server's own bulletins, and then the packaged ones with the given keys, to the current ones.
    void setCurBulletinContents(const JsonView& keys, const JsonView& serverBulletins);

    /// @name Sprite sheets
    /// Each loads a sheet and returns the name of its frame.
    ///@{
    /// The full figure with that picture number.
    static std::string getPetMonsterName(int number);
    static std::string getBallName(const std::string& name);
    /// The battle card with that picture number.
    static std::string getBiconName(int number);
    /// The icon of a pet template; empty for an unknown one.
    [[nodiscard]] std::string getPetIcomName(int templateId) const;
    ///@}

    /// @name The loading overlay of the running scene
    ///@{
    /// Without `autoClose` it waits for as long as the connection holds. Does nothing when one is shown.
    static void showLoading(bool autoClose = true);
    static void closeLoading();
    ///@}

    /// @name Login; see LoginFlow
    ///@{
    /// Logs in over a fresh connection.
    void SendLoginIn(int type, const std::string& userName, const std::string& password);
    void SendBeginGame();
    /// Connects anew and takes up the login again.
    void Reconnect();
    /// The box that tells of a lost connection and offers to reconnect.
    void ShowSocketErrorMessage();
    ///@}

private:
    bool init() override;

    eng::Ref<LoginFlow> login_;
};

/// `*CData::getCData()`, for short.
CData& gameData();
