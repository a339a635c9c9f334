/*
 * Checks how credentials are kept in files when no keyring can be reached, first with no socket at
 * the bus address and then with one that accepts connections but stays silent.
 */
#include "engine/backend/Desktop.h"
#include "tests/support/Folders.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace test {
namespace {

namespace fs = std::filesystem;

/// Points the session bus at a socket of the test's own, so that the real keyring is never touched.
class Credentials : public testing::Test {
protected:
    // The members are initialised before this body runs, so the path is ready; the 1 replaces an
    // address already set.
    Credentials() { setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + bus.string()).c_str(), 1); }

    // Must stay first, since the two paths below are built from it.
    TempFolder folder;
    fs::path bus = folder.path() / "bus";
    fs::path secrets = folder.path() / "secrets";
};

TEST_F(Credentials, WithoutAKeyringAreOwnerOnlyFilesOfTheirFolder) {
    ASSERT_TRUE(eng::makeCredentials(secrets)->write("psw", "sesame"));
    EXPECT_EQ(fs::status(secrets / "psw").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(eng::makeCredentials(folder.path() / "other")->read("psw"), "");

    const auto again = eng::makeCredentials(secrets);
    EXPECT_EQ(again->read("psw"), "sesame");
    // A name that leads out of the folder is refused.
    EXPECT_FALSE(again->write("../psw", "sesame"));
    // Writing an empty text succeeds, and reads like a secret that was never written.
    EXPECT_TRUE(again->write("psw", ""));
    EXPECT_EQ(again->read("psw"), "");
}

TEST_F(Credentials, DoNotWaitForABusThatNeverAnswers) {
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    bus.string().copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The system completes connections to a listening socket by itself. As accept is never called,
    // a client connects and then gets no reply.
    ASSERT_EQ(listen(listener, 1), 0);

    const auto credentials = eng::makeCredentials(secrets);
    EXPECT_TRUE(credentials->write("psw", "sesame"));
    EXPECT_EQ(credentials->read("psw"), "sesame");
    close(listener);
}

} // namespace
} // namespace test
