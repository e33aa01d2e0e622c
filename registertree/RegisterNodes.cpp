#include "registertree/RegisterNodes.h"

#include "platform/Vb.h"
#include "registertree/RegisterFiles.h"

namespace talvix {

int RegisterNodes::add(int parent, const QString& key, const QString& text) {
    const QString folded = key.toUpper();
    if (key.isEmpty() || byKey_.contains(folded)) return 0;
    if (parent != 0 && !at(parent)) return 0;
    Node node;
    node.key = key;
    node.text = text;
    node.parent = parent;
    nodes_.push_back(std::move(node));
    const int index = count();
    if (parent) ++nodes_[static_cast<size_t>(parent - 1)].children;
    byKey_.insert(folded, index);
    int& first = parent ? nodes_[static_cast<size_t>(parent - 1)].firstChild : firstTop_;
    int& last = parent ? nodes_[static_cast<size_t>(parent - 1)].lastChild : lastTop_;
    if (last) nodes_[static_cast<size_t>(last - 1)].next = index;
    if (!first) first = index;
    last = index;
    return index;
}

void RegisterNodes::clear() {
    nodes_.clear();
    byKey_.clear();
    firstTop_ = lastTop_ = 0;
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
