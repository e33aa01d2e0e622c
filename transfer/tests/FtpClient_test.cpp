// The FTP client: host names, and paths that must never reach the server.
#include "transfer/FtpClient.h"

#include "tests/support/FtpServer.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace talvix::farlink {
namespace {

struct HostCase {
    const char* name;
    QString text;
    bool ok;
    QString host;
    int port;
};

class HostNames : public ::testing::TestWithParam<HostCase> {};

TEST_P(HostNames, AreSplitOrRefused) {
    QString host = "unchanged";
    int port = -1;
    EXPECT_EQ(FtpClient::parseHost(GetParam().text, 21, host, port), GetParam().ok);
    if (!GetParam().ok) return;
    EXPECT_EQ(host, GetParam().host);
    EXPECT_EQ(port, GetParam().port);
}

INSTANTIATE_TEST_SUITE_P(
    Ftp, HostNames,
    ::testing::Values(HostCase{"Plain", " books.example ", true, "books.example", 21},
                      HostCase{"WithPort", "127.0.0.1:2121", true, "127.0.0.1", 2121},
                      HostCase{"IPv6", "[::1]:2121", true, "::1", 2121},
                      HostCase{"Empty", "", false, "", 0},
                      HostCase{"PortZero", "host:0", false, "", 0},
                      HostCase{"PortTooBig", "host:65536", false, "", 0},
                      HostCase{"UserInside", "user:pw@host", false, "", 0},
                      HostCase{"PathInside", "host/x", false, "", 0},
                      HostCase{"LineBreak", "host\r\nUSER x", false, "", 0},
                      HostCase{"Scheme", "file://host", false, "", 0}),
    talvix::test::RowName());

// CR, LF and other control characters in a path are refused before anything
// is sent; the server sees no command made from them.
TEST(FtpClient, PathsWithControlCharactersNeverReachTheServer) {
    test::FtpServer server;
    ASSERT_TRUE(server.start()) << server.error();
    server.put("keep.txt", "k");
    FtpClient client;
    FtpClient::Login login{.user = server.user(), .password = server.password()};
    ASSERT_TRUE(FtpClient::parseHost(server.hostname(), 21, login.host, login.port));
    client.setLogin(login);
    QByteArray listing;
    FtpClient::ListingForm form;
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    for (const QString& path :
         {QStringLiteral("/x\r\nDELE /keep.txt"), QStringLiteral("/x\nRMD /"),
          QStringLiteral("/x\rDELE /keep.txt"), QStringLiteral("/a\0b"), QStringLiteral("/\x7f")}) {
        EXPECT_EQ(client.changeDir(path).outcome, FtpClient::Outcome::Refused);
        EXPECT_EQ(client.removeFile(path).outcome, FtpClient::Outcome::Refused);
        EXPECT_EQ(client.list(path, listing, form).outcome, FtpClient::Outcome::Refused);
        EXPECT_EQ(client.retrieve(path, sink).outcome, FtpClient::Outcome::Refused);
    }
    EXPECT_EQ(client.changeDir("relative").outcome, FtpClient::Outcome::Refused);
    EXPECT_TRUE(server.events().isEmpty()) << server.events().join("\n").toStdString();
    EXPECT_TRUE(QFile::exists(server.file("keep.txt")));
}

} // namespace
} // namespace talvix::farlink
