// Calls by member name: letter case ignored, arguments converted, overloads
// told apart by their count, and every failure a quiet "not ok".
#include "core/LateBound.h"

#include "tests/support/TestSupport.h"

#include <QObject>
#include <gtest/gtest.h>

using namespace talvix;

namespace {

class Peer : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Level MEMBER level)
    Q_PROPERTY(QString Kind READ kind)

public:
    int level = 0;
    int pokes = 0;
    QStringList played;
    QObject* held = nullptr;

    QString kind() const { return QStringLiteral("peer"); }
    Q_INVOKABLE int Add(int a, int b) { return a + b; }
    Q_INVOKABLE void Poke() { ++pokes; }
    Q_INVOKABLE QVariant Echo(const QVariant& v) { return v; }
    Q_INVOKABLE void PlayMP3() { played << "all"; }
    Q_INVOKABLE void PlayMP3(int from, int to) { played << QString("%1-%2").arg(from).arg(to); }
    Q_INVOKABLE bool Hold(QObject* o) {
        held = o;
        return o != nullptr;
    }
    Q_INVOKABLE double Twice(double x) { return x * 2; }

public slots:
    QString Name(const QString& first) { return first + "!"; }

private slots:
    void Secret() { ++pokes; }
};

TEST(LateBound, CallsIgnoringCaseAndConvertingArguments) {
    Peer p;
    bool ok = false;
    EXPECT_EQ(callByName(&p, "aDD", {"2", 3.0}, &ok), 5);
    EXPECT_TRUE(ok);
    EXPECT_EQ(callByName(&p, "name", {42}, &ok), "42!"); // a slot, int to QString
    EXPECT_TRUE(ok);
    EXPECT_EQ(callByName(&p, "tWICE", {1.5f}, &ok).toDouble(), 3.0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(callByName(&p, "echo", {QVariant(QStringList{"a", "b"})}).toStringList(),
              (QStringList{"a", "b"}));

    const QVariant none = callByName(&p, "POKE", {}, &ok);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(none.isValid()); // a void method gives nothing back
    EXPECT_EQ(p.pokes, 1);

    // The designer's names with marked letters reach the plain-letter members.
    EXPECT_EQ(callByName(&p, QStringLiteral("Ädd"), {1, 1}, &ok), 2);
    EXPECT_TRUE(ok);
    EXPECT_EQ(callByName(&p, QStringLiteral("tWÏCE"), {2.0}, &ok).toDouble(), 4.0);
    EXPECT_TRUE(ok);
}

TEST(LateBound, OverloadsByArgumentCountAndObjectArguments) {
    Peer p;
    callByName(&p, "playmp3");
    callByName(&p, "PlayMp3", {100, "900"});
    EXPECT_EQ(p.played, (QStringList{"all", "100-900"}));

    Peer other;
    EXPECT_EQ(callByName(&p, "hold", {QVariant::fromValue(&other)}), true);
    EXPECT_EQ(p.held, &other);
    EXPECT_EQ(callByName(&p, "hold", {QVariant::fromValue<QObject*>(nullptr)}), false);
}

struct FailedCall {
    const char* name;
    QString member;
    QVariantList args;
};

void PrintTo(const FailedCall& c, std::ostream* os) {
    *os << c.name;
}

class LateBoundFailure : public ::testing::TestWithParam<FailedCall> {};

TEST_P(LateBoundFailure, IsNotOkAndCallsNothing) {
    Peer p;
    bool ok = true;
    EXPECT_FALSE(callByName(&p, GetParam().member, GetParam().args, &ok).isValid());
    EXPECT_FALSE(ok);
    EXPECT_EQ(p.pokes, 0);
    EXPECT_EQ(p.played.size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, LateBoundFailure,
                         ::testing::Values(FailedCall{"Missing", "NoSuchMember", {}},
                                           FailedCall{"TooManyArguments", "Poke", {1}},
                                           FailedCall{"TooFewArguments", "PlayMP3", {1}},
                                           FailedCall{"ArgumentDoesNotConvert", "Add", {"two", 3}},
                                           FailedCall{"PrivateSlot", "Secret", {}},
                                           FailedCall{"PropertyIsNoMethod", "Level", {}},
                                           FailedCall{"ElevenArguments", "Add",
                                                      QVariantList(11, 1)}),
                         talvix::test::RowName());

TEST(LateBound, NullObjectIsNeverTouched) {
    bool ok = true;
    EXPECT_FALSE(callByName(nullptr, "Poke", {}, &ok).isValid());
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_FALSE(getByName(nullptr, "Level", &ok).isValid());
    EXPECT_FALSE(ok);
    EXPECT_FALSE(setByName(nullptr, "Level", 1));
}

TEST(LateBound, PropertiesIgnoringCaseWithDynamicFallback) {
    Peer p;
    EXPECT_TRUE(setByName(&p, "LEVEL", "7"));
    EXPECT_EQ(p.level, 7);
    bool ok = false;
    EXPECT_EQ(getByName(&p, "level", &ok), 7);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(setByName(&p, "level", "seven")); // does not convert
    EXPECT_EQ(p.level, 7);

    EXPECT_EQ(getByName(&p, "KIND"), "peer");
    EXPECT_FALSE(setByName(&p, "kind", "other")); // read-only, and no dynamic shadow
    EXPECT_EQ(getByName(&p, "Kind"), "peer");

    EXPECT_TRUE(setByName(&p, "Mp3", true));  // no such property: a dynamic one
    EXPECT_TRUE(setByName(&p, "MP3", false)); // the same one again
    EXPECT_EQ(p.dynamicPropertyNames().size(), 1);
    EXPECT_EQ(getByName(&p, "mp3", &ok), false);
    EXPECT_TRUE(ok);

    EXPECT_FALSE(getByName(&p, "Unknown", &ok).isValid());
    EXPECT_FALSE(ok);
}

} // namespace

#include "LateBound_test.moc"
