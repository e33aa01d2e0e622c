#pragma once
// Stand-in for the outside portfolio (ProgID Folvane.clsPortfolio): keeps
// the objects the pupil's object hands it (Ljud, Student, Exc, Book, net,
// User, g, links, anvisprop, scores, WList, the message object of setmessx)
// and mp3; go, goFavourites, goHistory, goRecomm and AddStat return at once.
// Linking stays False until set; link is an object with ID, RegNr and
// section.

#include "standins/StandIn.h"

namespace talvix::standins {

// The link the portfolio offers: an exercise of a book.
class PortfolioLink : public QObject {
    Q_OBJECT
    Q_PROPERTY(double ID MEMBER ID)
    Q_PROPERTY(int RegNr MEMBER RegNr)
    Q_PROPERTY(QString section MEMBER section)

public:
    double ID = 0;
    int RegNr = 0; // 32-bit
    QString section;
};

class clsPortfolio : public StandIn {
    Q_OBJECT
    Q_PROPERTY(QObject* Ljud MEMBER Ljud)
    Q_PROPERTY(QObject* Student MEMBER Student)
    Q_PROPERTY(QObject* Exc MEMBER Exc)
    Q_PROPERTY(QObject* Book MEMBER Book)
    Q_PROPERTY(QObject* net MEMBER net)
    Q_PROPERTY(QObject* User MEMBER User)
    Q_PROPERTY(QObject* g MEMBER g)
    Q_PROPERTY(QObject* links MEMBER links)
    Q_PROPERTY(QObject* anvisprop MEMBER anvisprop)
    Q_PROPERTY(QObject* scores MEMBER scores)
    Q_PROPERTY(QObject* WList MEMBER WList)
    Q_PROPERTY(bool mp3 MEMBER mp3)
    Q_PROPERTY(bool Linking MEMBER Linking)
    Q_PROPERTY(QObject* link READ linkObject CONSTANT)

public:
    static inline const QString ProgId = QStringLiteral("Folvane.clsPortfolio");
    clsPortfolio() : StandIn(ProgId) {}

    QObject* Ljud = nullptr;
    QObject* Student = nullptr;
    QObject* Exc = nullptr;
    QObject* Book = nullptr;
    QObject* net = nullptr;
    QObject* User = nullptr;
    QObject* g = nullptr;
    QObject* links = nullptr;
    QObject* anvisprop = nullptr;
    QObject* scores = nullptr;
    QObject* WList = nullptr;
    QObject* messx = nullptr;
    bool mp3 = false;
    bool Linking = false;
    PortfolioLink link;

    QObject* linkObject() { return &link; }

    Q_INVOKABLE void setmessx(QObject* mess) { messx = mess; }
    Q_INVOKABLE void go() { note(QStringLiteral("go")); }
    Q_INVOKABLE void goFavourites() { note(QStringLiteral("goFavourites")); }
    Q_INVOKABLE void goHistory() { note(QStringLiteral("goHistory")); }
    Q_INVOKABLE void goRecomm() { note(QStringLiteral("goRecomm")); }
    Q_INVOKABLE void AddStat() { note(QStringLiteral("AddStat")); }
};

} // namespace talvix::standins
