#include "registertree/RegisterNodes.h"

#include "platform/Vb.h"
#include "registertree/RegisterFiles.h"

namespace talvix {

constexpr uint32_t SlotsPerBlock = 256;

int& RegisterNumberSlots::operator[](uint32_t number) {
    const uint32_t group = number / SlotsPerBlock;
    if (!lastBlockIs(group)) {
        int& at = byGroup_[group];
        if (at == 0) {
            blocks_.emplace_back().fill(0);
            at = static_cast<int>(blocks_.size());
        }
        lastGroup_ = group;
        lastBlock_ = at - 1;
    }
    return blocks_[static_cast<size_t>(lastBlock_)][number % SlotsPerBlock];
}

// Checked against the blocks too, so that a table moved from stays usable.
bool RegisterNumberSlots::lastBlockIs(uint32_t group) const {
    return lastBlock_ >= 0 && static_cast<size_t>(lastBlock_) < blocks_.size() &&
           group == lastGroup_;
}

const RegisterNumberSlots::Block* RegisterNumberSlots::find(uint32_t group) const {
    if (lastBlockIs(group)) return &blocks_[static_cast<size_t>(lastBlock_)];
    const int at = byGroup_.value(group);
    return at > 0 ? &blocks_[static_cast<size_t>(at - 1)] : nullptr;
}

int RegisterNumberSlots::value(uint32_t number, int none) const {
    const Block* block = find(number / SlotsPerBlock);
    const int held = block ? (*block)[number % SlotsPerBlock] : 0;
    return held != 0 ? held : none;
}

void RegisterNumberSlots::clear() {
    blocks_.clear();
    byGroup_.clear();
    lastBlock_ = -1;
}

// About a block for every 16 numbers: a register's levels are seldom full.
void RegisterNumberSlots::reserve(int n) {
    byGroup_.reserve(n / 16);
}

int RegisterNodes::add(int parent, const QString& key, const QString& text) {
    if (key.isEmpty() || (parent != 0 && !at(parent))) return 0;
    int& found = slot(key);
    if (found != 0) return 0;
    Node node;
    node.key = key;
    node.text = text;
    node.parent = parent;
    nodes_.push_back(std::move(node));
    const int index = count();
    found = index;
    if (parent) ++nodes_[static_cast<size_t>(parent - 1)].children;
    int& first = parent ? nodes_[static_cast<size_t>(parent - 1)].firstChild : firstTop_;
    int& last = parent ? nodes_[static_cast<size_t>(parent - 1)].lastChild : lastTop_;
    if (last) nodes_[static_cast<size_t>(last - 1)].next = index;
    if (!first) first = index;
    last = index;
    return index;
}

// One lookup: a new key finds its slot holding 0.
int& RegisterNodes::slot(const QString& key) {
    if (const auto number = nodeKeyNumber(key, true)) return byNumber_[*number];
    return byKey_[key.toUpper()];
}

void RegisterNodes::clear() {
    nodes_.clear();
    byNumber_.clear();
    byKey_.clear();
    firstTop_ = lastTop_ = 0;
}

void RegisterNodes::reserve(int n) {
    nodes_.reserve(static_cast<size_t>(n));
    byNumber_.reserve(n);
}

const RegisterNodes::Node* RegisterNodes::at(int index) const {
    if (index < 1 || index > count()) return nullptr;
    return &nodes_[static_cast<size_t>(index - 1)];
}

RegisterNodes::Node* RegisterNodes::at(int index) {
    if (index < 1 || index > count()) return nullptr;
    return &nodes_[static_cast<size_t>(index - 1)];
}

int RegisterNodes::indexOf(const QString& key) const {
    if (const auto number = nodeKeyNumber(key, true)) return byNumber_.value(*number, -1);
    return byKey_.value(key.toUpper(), -1);
}

QString RegisterNodes::key(int index) const {
    const Node* n = at(index);
    return n ? n->key : QString();
}

QString RegisterNodes::text(int index) const {
    const Node* n = at(index);
    return n ? n->text : QString();
}

void RegisterNodes::setText(int index, const QString& text) {
    if (Node* n = at(index)) n->text = text;
}

int RegisterNodes::parent(int index) const {
    const Node* n = at(index);
    return n ? n->parent : 0;
}

int RegisterNodes::firstSibling(int index) const {
    const Node* n = at(index);
    if (!n) return 0;
    return n->parent ? nodes_[static_cast<size_t>(n->parent - 1)].firstChild : firstTop_;
}

int RegisterNodes::nextSibling(int index) const {
    const Node* n = at(index);
    return n ? n->next : 0;
}

int RegisterNodes::firstChild(int index) const {
    const Node* n = at(index);
    return n ? n->firstChild : 0;
}

int RegisterNodes::childCount(int index) const {
    const Node* n = at(index);
    return n ? n->children : 0;
}

int RegisterNodes::image(int index) const {
    const Node* n = at(index);
    return n ? n->image : 0;
}

void RegisterNodes::setImage(int index, int image) {
    if (Node* n = at(index)) n->image = image;
}

QString RegisterNodes::tag(int index) const {
    const Node* n = at(index);
    return n ? n->tag : QString();
}

void RegisterNodes::setTag(int index, const QString& tag) {
    if (Node* n = at(index)) n->tag = tag;
}

bool RegisterNodes::expanded(int index) const {
    const Node* n = at(index);
    return n && n->expanded;
}

void RegisterNodes::setExpanded(int index, bool expanded) {
    if (Node* n = at(index)) n->expanded = expanded;
}

bool RegisterNodes::hidden(int index) const {
    const Node* n = at(index);
    return n && n->hidden;
}

void RegisterNodes::setHidden(int index, bool hidden) {
    if (Node* n = at(index)) n->hidden = hidden;
}

int32_t regNumber(const RegisterNodes& nodes, int index) {
    if (index < 1 || index > nodes.count()) return 0;
    return keyNumber(nodes.key(index));
}

int GetIndex(const RegisterNodes& nodes, int32_t regNr) {
    return nodes.indexOf(platform::vb::Hex(regNr) + u'X');
}

int NodeLevelIndex(const RegisterNodes& nodes, int index) {
    const QString key = nodes.key(index);
    if (key.isEmpty()) return 0;
    int place = 1;
    // Siblings are at most 255; the bound keeps a damaged chain finite.
    for (int n = nodes.firstSibling(index); n != 0 && place <= nodes.count();
         n = nodes.nextSibling(n), ++place)
        if (nodes.key(n) == key) return place;
    return 0;
}

QString NodeFileName(const RegisterContext& reg, const RegisterNodes& nodes, int index) {
    return FileName(reg, keyNumber(nodes.key(index)));
}

QString NodeRemoteFileName(const RegisterContext& reg, const RegisterNodes& nodes, int index) {
    if (index == 1) return RemoteFileName(reg, RootRegNr);
    return RemoteFileName(reg, keyNumber(nodes.key(index)));
}

} // namespace talvix
