#pragma once
// The nodes of a register tree as plain data, and the lookups that turn
// nodes into numbers and file names.
//
// Nodes are numbered from 1 in the order they were added (node 1 is the
// root); each has a key (nodeKey of its number), a text and a parent. A
// key names at most one node. The tree window shows these nodes; the
// lookups below need nothing of the window.
//
// What the window renders of a node besides its text: its image (1 to 5 of
// the window's image list, 0 none), its tag (an exercise's or pupil's
// bookmark), whether it is expanded, whether its record marks it hidden,
// and how many child nodes it has in the tree.

#include "registertree/RegisterContext.h"

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

namespace talvix {

// Positions (from 1) by registration number, kept as the tree groups the
// numbers: the children of one parent (parent * 256 + place) share a block
// of 256 slots, so that filling a level child by child stays in one place.
class RegisterNumberSlots {
public:
    // The slot of a number, 0 (made) when it holds none. It stays where it
    // is while other slots are made.
    int& operator[](uint32_t number);
    // The position held for number; none when there is none.
    int value(uint32_t number, int none) const;
    void clear();
    // Room for about n numbers.
    void reserve(int n);

private:
    using Block = std::array<int, 256>;
    bool lastBlockIs(uint32_t group) const;
    const Block* find(uint32_t group) const;
    std::deque<Block> blocks_;
    QHash<uint32_t, int> byGroup_; // number / 256 -> position in blocks_ from 1
    // The block last made or found, which spares the look-up while a level
    // is filled.
    uint32_t lastGroup_ = 0;
    int lastBlock_ = -1;
};

class RegisterNodes {
public:
    // Adds a node under parent (0: a top node, the root). Returns its index,
    // or 0 when the key is empty or taken, or the parent does not exist.
    int add(int parent, const QString& key, const QString& text);
    void clear();
    // Room for n nodes, so that filling the tree does not grow it step by
    // step.
    void reserve(int n);

    int count() const { return static_cast<int>(nodes_.size()); }
    // The index of the node with that key (case ignored), -1 when none.
    int indexOf(const QString& key) const;
    // Empty / 0 for an index outside 1..count.
    QString key(int index) const;
    QString text(int index) const;
    // A renamed node's text; nothing for an index outside 1..count.
    void setText(int index, const QString& text);
    int parent(int index) const;
    int firstSibling(int index) const;
    int nextSibling(int index) const; // 0 after the last sibling
    int firstChild(int index) const;  // 0 when it has none
    // Child nodes in the tree (not the ChildCount of its list file).
    int childCount(int index) const;

    // Render state; a setter does nothing for an index outside 1..count.
    int image(int index) const;
    void setImage(int index, int image);
    QString tag(int index) const;
    void setTag(int index, const QString& tag);
    bool expanded(int index) const;
    void setExpanded(int index, bool expanded);
    bool hidden(int index) const;
    void setHidden(int index, bool hidden);

private:
    struct Node {
        QString key;
        QString text;
        int parent = 0;
        int next = 0;
        int lastChild = 0; // to append children in order
        int firstChild = 0;
        int children = 0;
        int image = 0;
        QString tag;
        bool expanded = false;
        bool hidden = false;
    };
    const Node* at(int index) const;
    Node* at(int index);
    // The index of a key's node; 0 (made) when there is none.
    int& slot(const QString& key);
    std::vector<Node> nodes_;
    RegisterNumberSlots byNumber_; // keys of the node-key form, by number -> index
    QHash<QString, int> byKey_;    // other keys, upper-cased -> index
    int firstTop_ = 0;
    int lastTop_ = 0;
};

// The number read from the key of node index; 0 outside 1..count.
int32_t regNumber(const RegisterNodes& nodes, int index);
// The index of the node whose key is nodeKey(regNr); -1 when none (so -1
// for 0, whose key "&H0X" the lookup does not build from a number).
int GetIndex(const RegisterNodes& nodes, int32_t regNr);
// 1-based place of a node among its siblings (0 for an index outside the
// tree): the node's record is record place + 1 of its parent's file.
int NodeLevelIndex(const RegisterNodes& nodes, int index);
// FileName of the number in the node's key.
QString NodeFileName(const RegisterContext& reg, const RegisterNodes& nodes, int index);
// The node's server name: node 1 (the root) gives the "x0" name, any other
// RemoteFolder & Hex(number in its key) & Ext.
QString NodeRemoteFileName(const RegisterContext& reg, const RegisterNodes& nodes, int index);

} // namespace talvix
