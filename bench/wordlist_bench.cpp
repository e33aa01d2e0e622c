// Typing a word into the search box of a word list of 20,000 entries: each
// key folds the text and runs the list's type-ahead search, and the time of
// each key is taken. Beside it, the peer: a binary search over the same keys
// with the same collator. Prints the median time per key of each and their
// ratio (the list's search walks the entries from the first one, so it
// grows with the list).
#include "words/WordList.h"

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

using namespace talvix;

namespace {

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

template <typename F> double nanoseconds(F f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace

int main() {
    QCollator collator(QLocale(QLocale::Swedish, QLocale::Sweden));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    QStringList keys;
    for (int i = 0; i < 20000; ++i) {
        QString w;
        for (int n = i * 7919 + 17, len = 0; len < 7; ++len, n /= 26)
            w += QChar(u'a' + n % 26);
        keys << w;
    }
    std::sort(keys.begin(), keys.end(),
              [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/big.txt");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    f.write(QStringLiteral("%1,0,0,2\r\n").arg(keys.size()).toLatin1());
    for (const QString& k : keys)
        f.write((k + QStringLiteral("\tx\r\n")).toLatin1());
    f.close();
    WordList list(collator);
    if (list.read(path) != WordList::Read::Ok) return 1;

    const QString typed = keys[keys.size() * 3 / 4]; // a word late in the list
    std::vector<double> ours, peer;
    volatile int sink = 0;
    for (int round = 0; round < 20; ++round)
        for (int n = 1; n <= typed.size(); ++n) {
            const QString text = typed.left(n);
            ours.push_back(nanoseconds([&] {
                QString t = list.FoldKey(text);
                int index = 0;
                QString result;
                list.FindOrd(t, index, result);
                sink = index;
            }));
            peer.push_back(nanoseconds([&] {
                const auto it = std::lower_bound(
                    keys.begin(), keys.end(), text,
                    [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
                sink = static_cast<int>(it - keys.begin());
            }));
        }
    (void)sink;
    const double a = median(ours), b = median(peer);
    std::printf("20,000 entries, %lld keys typed: search box median %.0f ns | binary search "
                "median %.0f ns | ratio %.3g\n",
                static_cast<long long>(typed.size()), a, b, b > 0 ? a / b : 0.0);
    return 0;
}
