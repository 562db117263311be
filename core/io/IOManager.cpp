#include "core/io/IOManager.h"

#include <unordered_map>
#include <utility>

#include "base/Installed.h"
#include "base/SaveBatch.h"
#include "core/crypto/Encrypt.h"
#include "core/crypto/Utf16.h"
#include "core/io/PackageId.h"

namespace NUX::CORE {
namespace {

// Holds values in memory only; used while no store is installed, so that a
// read without a runtime gets defaults instead of a crash.
class MemoryOnlyStore : public PreferencesStore {
  public:
    bool HasKey(const std::string& key) const override {
        return ints_.count(key) || floats_.count(key) || strings_.count(key);
    }
    void DeleteKey(const std::string& key) override {
        ints_.erase(key);
        floats_.erase(key);
        strings_.erase(key);
    }
    void SetInt(const std::string& key, int value) override {
        DeleteKey(key);
        ints_[key] = value;
    }
    int GetInt(const std::string& key, int defaultValue) const override {
        const auto it = ints_.find(key);
        return it == ints_.end() ? defaultValue : it->second;
    }
    void SetFloat(const std::string& key, float value) override {
        DeleteKey(key);
        floats_[key] = value;
    }
    float GetFloat(const std::string& key, float defaultValue) const override {
        const auto it = floats_.find(key);
        return it == floats_.end() ? defaultValue : it->second;
    }
    void SetString(const std::string& key, const std::string& value) override {
        DeleteKey(key);
        strings_[key] = value;
    }
    std::string GetString(const std::string& key, const std::string& defaultValue) const override {
        const auto it = strings_.find(key);
        return it == strings_.end() ? defaultValue : it->second;
    }
    bool Save() override { return true; }
    void Clear() {
        ints_.clear();
        floats_.clear();
        strings_.clear();
    }

  private:
    std::unordered_map<std::string, int> ints_;
    std::unordered_map<std::string, float> floats_;
    std::unordered_map<std::string, std::string> strings_;
};

// The process-wide instance once made: the only one whose saves wait for the
// end of a batch (a store a test made for itself saves at once).
const IOManager* g_instance = nullptr;

}  // namespace

IOManager& IOManager::Instance() {
    static MemoryOnlyStore memory;
    static IOManager instance(memory);
    g_instance = &instance;
    static std::uint64_t seen = 0;  // the generation while nothing was ever installed
    if (const std::uint64_t now = Installed<PreferencesStore>::Generation(); now != seen) {
        // Another store came or went: a new launch on whatever is current now,
        // a forgetful one in memory when nothing is.
        seen = now;
        PreferencesStore* installed = Installed<PreferencesStore>::Current();
        if (!installed) {
            memory.Clear();
        }
        instance.SetStore(installed ? *installed : memory);
    }
    return instance;
}

std::string IOManager::DefaultApplicationId() {
    return std::string(kPackageId);
}

IOManager::IOManager(PreferencesStore& store, std::string applicationId)
    : store_(&store), applicationId_(std::move(applicationId)) {
    Initialize();
}

void IOManager::SetStore(PreferencesStore& store) {
    SetStore(store, applicationId_);
}

void IOManager::SetStore(PreferencesStore& store, std::string applicationId) {
    store_ = &store;
    applicationId_ = std::move(applicationId);
    failedSaves_ = 0;
    lastSaveFailed_ = false;
    _dicInt.clear();
    _dicFloat.clear();
    _dicString.clear();
    _parseKeys.clear();
    Initialize();
}

void IOManager::Initialize() {
    _PLAYER = IOPlayer(*this);
    IORobot* robots[] = {&_ROBOT01, &_ROBOT02, &_ROBOT03, &_ROBOT04,
                         &_ROBOT05, &_ROBOT06, &_ROBOT07, &_ROBOT08};
    for (int i = 0; i < 8; ++i) {
        *robots[i] = IORobot(*this, i + 1);
    }
}

bool IOManager::Set(const std::string& keyInput, int val, bool save) {
    _dicInt[ParseKey(keyInput)] = val;
    return save ? SaveAll() : true;
}

bool IOManager::Set(const std::string& key, bool val, bool save) {
    return Set(key, val ? 1 : 0, save);
}

bool IOManager::Set(const std::string& keyInput, float val, bool save) {
    _dicFloat[ParseKey(keyInput)] = val;
    return save ? SaveAll() : true;
}

bool IOManager::Set(const std::string& keyInput, const std::string& val, bool save) {
    _dicString[ParseKey(keyInput)] = val;
    return save ? SaveAll() : true;
}

bool IOManager::Set(const std::string& keyInput, const char* val, bool save) {
    return Set(keyInput, std::string(val ? val : ""), save);
}

bool IOManager::SetTogether(const std::vector<Value>& values) {
    // The new caches are built aside, so a throw leaves the live ones alone;
    // swapping them in cannot throw.
    std::map<std::string, int> ints = _dicInt;
    std::map<std::string, std::string> strings = _dicString;
    for (const Value& v : values) {
        const std::string key = ParseKey(v.key);
        if (const int* i = std::get_if<int>(&v.value)) {
            ints[key] = *i;
        } else {
            strings[key] = std::get<std::string>(v.value);
        }
    }
    _dicInt.swap(ints);
    _dicString.swap(strings);
    try {
        // Written now, not at the end of an open batch: a write that throws
        // then reaches the caller, with the caches put back.
        return WriteAll();
    } catch (...) {
        _dicInt.swap(ints);
        _dicString.swap(strings);
        throw;
    }
}

int IOManager::GetInt(const std::string& keyInput, int defaultValue) {
    const std::string key = ParseKey(keyInput);
    if (const auto it = _dicInt.find(key); it != _dicInt.end()) {
        return it->second;
    }
    int value = defaultValue;
    if (store_->HasKey(key)) {
        value = store_->GetInt(key, defaultValue);
    }
    _dicInt[key] = value;
    return value;
}

bool IOManager::GetBool(const std::string& key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

std::string IOManager::GetString(const std::string& keyInput, const std::string& defaultValue) {
    const std::string key = ParseKey(keyInput);
    if (const auto it = _dicString.find(key); it != _dicString.end()) {
        return it->second;
    }
    std::string value = defaultValue;
    if (store_->HasKey(key)) {
        value = store_->GetString(key, defaultValue);
    }
    _dicString[key] = value;
    return value;
}

bool IOManager::HasKey(const std::string& keyInput) {
    const std::string key = ParseKey(keyInput);
    return _dicInt.count(key) || _dicFloat.count(key) || _dicString.count(key) ||
           store_->HasKey(key);
}

bool IOManager::Delete(const std::string& keyInput) {
    const std::string key = ParseKey(keyInput);
    bool cached = false;
    cached |= _dicInt.erase(key) > 0;
    cached |= _dicFloat.erase(key) > 0;
    cached |= _dicString.erase(key) > 0;
    if (store_->HasKey(key)) {
        store_->DeleteKey(key);
        return true;
    }
    return cached;
}

bool IOManager::SaveAll() {
    if (this == g_instance && SaveBatch::IsOpen()) {
        SaveBatch::Defer([] { IOManager::Instance().SaveAll(); });
        return true;
    }
    return WriteAll();
}

bool IOManager::WriteAll() {
    // Deleting first lets an entry change its stored type.
    for (const auto& [key, value] : _dicInt) {
        if (store_->HasKey(key)) {
            store_->DeleteKey(key);
        }
        store_->SetInt(key, value);
    }
    for (const auto& [key, value] : _dicFloat) {
        if (store_->HasKey(key)) {
            store_->DeleteKey(key);
        }
        store_->SetFloat(key, value);
    }
    for (const auto& [key, value] : _dicString) {
        if (store_->HasKey(key)) {
            store_->DeleteKey(key);
        }
        store_->SetString(key, value);
    }
    lastSaveFailed_ = !store_->Save();
    if (lastSaveFailed_) {
        ++failedSaves_;
    }
    return !lastSaveFailed_;
}

std::string IOManager::ParseKey(const std::string& keyInput) {
    if (const auto it = _parseKeys.find(keyInput); it != _parseKeys.end()) {
        return it->second;
    }
    // The mixing text ends in the name's length in UTF-16 units, so names of
    // different lengths scramble differently even with a common prefix.
    const std::size_t length = UTILS::ToUtf16(keyInput).size();
    const std::string mixing = applicationId_ + std::to_string(length);
    std::string scrambled = EncryptKey(mixing, keyInput);
    _parseKeys.emplace(keyInput, scrambled);
    return scrambled;
}

std::string IOManager::EncryptKey(std::string_view key, std::string_view data) {
    return UTILS::Encrypt::EncryptName(key, data);
}

}  // namespace NUX::CORE
