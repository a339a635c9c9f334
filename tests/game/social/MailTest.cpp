/*
 * Exercises the mailbox: the system and friend lists, the reader that opens over them, claiming
 * attachments and deleting. The constructor ends on the system list, and receive writes a mail
 * straight into the server's player, so a test can change the mailbox while a list or reader is on
 * show. The player starts with four system mails, on which the counts and row numbers rest.
 */
#include "server/features/Mail.h"
#include "mail/mailFriend.h"
#include "mail/mailSystem.h"
#include "tests/game/social/SocialTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Mail : public test::SocialTest {
protected:
    Mail() {
        enterSocialHub();
        press("shejiao_youjian");
    }

    // Without an attachment the reader's claim button stays disabled.
    void receive(const std::string& text, const server::Reward& attachment = {}) {
        editPlayer([&](server::Player& me) { server::sendSystemMail(me, "", text, attachment); });
    }
    [[nodiscard]] std::vector<heroItem*> attachmentIcons() const { return all<heroItem>(); }
};

TEST_F(Mail, ANewMailComesOnTopAndIsMarkedUntilRead) {
    // Counted first, because other nodes may show the same picture; only the difference belongs to
    // the new mail.
    const int marks = countPictures("/new.png");
    receive("Plain 100%s");
    EXPECT_EQ(textOf("count"), "5");
    EXPECT_EQ(columnTexts("label_name01").at(0), "Plain 100%s");
    EXPECT_EQ(columnTexts("label_name01").at(1), getConfigOfchinese("server_mailWelcomeBack"));
    EXPECT_EQ(countPictures("/new.png"), marks + 1);

    pressRow("chakan", 0);
    EXPECT_EQ(textOf("label"), "Plain 100%s");
    EXPECT_FALSE(isEnabled("lingqu_menu"));
    EXPECT_EQ(countPictures("/new.png"), marks);
    press("shanchu");
    answerBox("btn_ok");
    EXPECT_FALSE(shown<MailReader>());
    EXPECT_EQ(textOf("count"), "4");
}

TEST_F(Mail, EveryPieceOfARowButItsButtonsStandsOnItsCorner) {
    // The layout's pieces get a centred anchor first, so the rows can pass only if building them
    // puts the anchor back on the corner.
    for (const char* member : {"label_id", "label_name01", "label_shijian01"})
        shown<MailList>()->find(member)->setAnchor({0.5F, 0.5F});
    shown<MailList>()->list()->refresh();
    const eng::Node* row = shown<MailList>()->list()->rowAt(0);
    for (const char* piece : {"label_id", "label_name01", "label_shijian01", "youjianicon_01", "new01", "fujian"})
        EXPECT_EQ(row->find(piece)->anchor(), eng::Vec2()) << piece;
    EXPECT_EQ(row->find("chakan")->anchor(), eng::Vec2(0.5F, 0.5F));
}

TEST_F(Mail, AMailReadBeforeOpensAtOnceWithoutAsking) {
    // Row 3 is the last of the four mails. Its first opening sends the read request, and the
    // second must not add another.
    pressRow("chakan", 3);
    press("fanhui");
    pressRow("chakan", 3);
    EXPECT_EQ(requests(cmd::kReadMail).size(), 1U);
    EXPECT_EQ(textOf("label"), getConfigOfchinese("server_mailTip"));
}

TEST_F(Mail, TheReaderShowsFourAttachmentsUntilTheyAreClaimed) {
    const int coins = savedCharacter().coins;
    // Coins, points and three pets make five attachments for four places. The first two take
    // places 0 and 1, pets 238 and 239 the rest, and 240 is not shown.
    receive("Gifts", {.coins = 100, .points = 5, .pets = {238, 239, 240}});
    pressRow("chakan", 0);
    ASSERT_EQ(attachmentIcons().size(), 4U);
    EXPECT_EQ(attachmentIcons()[3]->pet()->tempid, 239);
    // Deleting is refused while attachments are unclaimed; the press only brings up a message.
    press("shanchu");
    dismissBox("mail_enclose");

    // The refused claim must leave the icons and the button as they were, so that the next press
    // can succeed.
    prepareReply(cmd::kClaimMail, R"({"result": false})");
    press("lingqu_menu");
    EXPECT_EQ(attachmentIcons().size(), 4U);
    press("lingqu_menu");
    EXPECT_THAT(boxText(), HasSubstr(doChinese("mail_receive_msg_money", 100)));
    answerBox("btn_ok");
    EXPECT_TRUE(attachmentIcons().empty());
    EXPECT_FALSE(isEnabled("lingqu_menu"));
    EXPECT_EQ(gameData().coin, coins + 100);
}

TEST_F(Mail, AllCanBeDeletedOnceAllIsClaimed) {
    // Emptying one mail is not enough: others still hold attachments, so deleting all is refused
    // until those are claimed too.
    pressRow("lingqu", 0);
    answerBox("btn_ok");
    press("delAllMail");
    dismissBox("mail_enclose");
    press("reachAllMail");
    answerBox("btn_ok");
    EXPECT_FALSE(isEnabled("reachAllMail"));
    EXPECT_EQ(countPictures("/fujian.png"), 0);

    press("delAllMail");
    // Arrives while the question is still open. The deletion must not take it along.
    receive("Just in");
    answerBox("btn_ok");
    EXPECT_THAT(columnTexts("label_name01"), ElementsAre("Just in"));
}

TEST_F(Mail, ASecondReaderReplacesTheFirstAndKeepsTouchesFromTheList) {
    // Requests every mail before rest lets the replies in, so several readers follow each other
    // and one must remain.
    for (const MailRef& mail : shejiaoManager::getShejiaoData()->getSysMailVect())
        shejiaoManager::getShejiaoData()->send_505(mail->id);
    rest();
    EXPECT_EQ(all<MailReader>().size(), 1U);

    // The new mail rebuilds the list behind the reader, and the rebuilt buttons must still not get
    // the touch.
    receive("The list is redrawn");
    pressRow("lingqu", 1);
    EXPECT_TRUE(requests(cmd::kClaimMail).empty());
    press("fanhui");
    EXPECT_FALSE(shown<MailReader>());
    EXPECT_TRUE(hub().isOpen(HubScreen::SystemMail));
}

TEST_F(Mail, AFriendsMailIsPreviewedOnOneLineReadAndDeleted) {
    // The row turns the line break into a space and keeps the percent signs as text; the reader
    // shows all of it unchanged.
    const std::string text = "第一行\n%n%s" + std::string(380, 'x');
    const int otherId = other().characterId;
    editPlayer(
        [&](server::Player& me) { server::sendFriendMail(me, *me.world.findPlayer(otherId), text, me.world.now()); });
    press("friendMail");
    EXPECT_EQ(columnTexts("label_id").at(0), "阿宝");
    EXPECT_THAT(columnTexts("label_name01").at(0), ::testing::StartsWith("第一行 %n%sxx"));
    // The badge's picture carries the number of unread friend mails: 4 with the new one, 3 once it
    // is read.
    EXPECT_THAT(badge("count2"), HasSubstr("cishu_4"));

    pressRow("chakan", 0);
    EXPECT_EQ(textOf("label"), text);
    EXPECT_THAT(badge("count2"), HasSubstr("cishu_3"));
    // The reader has to close even though the delete command is swallowed.
    swallow(cmd::kDeleteMail);
    press("shanchu");
    answerBox("btn_ok");
    EXPECT_FALSE(shown<MailReader>());

    press("delAllMail");
    answerBox("btn_ok");
    EXPECT_EQ(textOf("count"), "0");
    EXPECT_FALSE(isEnabled("delAllMail"));
    press("sysMail");
    EXPECT_EQ(textOf("count"), "4");
}

} // namespace
