#include "registertree/windows/GSelect.h"

#include "core/Globals.h"
#include "registertree/RegisterNodes.h"

namespace talvix {

// ---- The instances ---------------------------------------------------------------

namespace {
GSelectInstance& instanceIn(std::unique_ptr<GSelectInstance>& slot, GSelectInstance* (*make)()) {
    if (!slot) {
        slot.reset(make());
        the::onReset([&slot] { slot.reset(); });
    }
    return *slot;
}
} // namespace

GSelectInstance& GSelectInstance::contents() {
    static std::unique_ptr<GSelectInstance> slot;
    return instanceIn(slot, [] { return new GSelectInstance; });
}

GSelectInstance& GSelectInstance::pupils() {
    static std::unique_ptr<GSelectInstance> slot;
    return instanceIn(slot, [] { return new GSelectInstance; });
}

GSelectInstance::~GSelectInstance() = default;

void GSelectInstance::Load() {
    if (window_) return;
    window_ = std::make_unique<GSelect>();
    window_->rules().itemInfo().studentPage = studentPage;
    window_->load();
}

void GSelectInstance::Unload() {
    window_.reset();
}

void GSelectInstance::ShowModal() {
    Load();
    window_->showModal();
}

bool GSelectInstance::Cancelled() const {
    return window_ && window_->rules().Cancelled;
}

QString GSelectInstance::LoadedSection() const {
    return window_ ? window_->rules().LoadedSection() : QString();
}

RegisterTreeModel& GSelectInstance::model() {
    Load();
    return window_->rules().model();
}

clsNet* GSelectInstance::RegisterNet() {
    return window_ ? window_->rules().RegisterNet : nullptr;
}

std::optional<bool> GSelectInstance::CreateNewItem() {
    Load();
    std::optional<bool> result;
    window_->forward([&] { result = window_->rules().CreateNewItem(); });
    return result;
}

void GSelectInstance::ImportElevfil() {
    Load();
    window_->forward([this] { window_->rules().exporting().ImportElevfil(); });
}

void GSelectInstance::Exportera(int mode) {
    Load();
    window_->forward([&] { window_->rules().exporting().Exportera(mode); });
}

void GSelectInstance::Rename() {
    Load();
    window_->forward([this] { window_->rules().Rename(); });
}

void GSelectInstance::setNodeImage(int32_t regNr, int image) {
    if (!window_) return;
    window_->forward([&] {
        GSelectRules& rules = window_->rules();
        RegisterNodes& nodes = rules.model().nodes;
        const int index = GetIndex(nodes, regNr);
        if (index < 1) return;
        nodes.setImage(index, image);
        ++rules.view().nodeTextChanges;
    });
}

} // namespace talvix
