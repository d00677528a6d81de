// The ad settings' JSON text, field by field through one table.
#include "services/AdsRemoteSettings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <variant>

#include "services/LogTag.h"
#include "services/TaggedLog.h"

namespace {

using Member = std::variant<bool AdsRemoteSettings::*, int AdsRemoteSettings::*,
                            std::string AdsRemoteSettings::*>;
// Both directions walk these rows, so a new setting needs its member in the struct and one row
// here. The name is the exact JSON key, and the member pointer also fixes the JSON type that Read
// accepts.
struct Field {
    const char* name;
    Member member;
};
// In the text's member order.
const Field kFields[] = {
    {"ShowInternetPopup", &AdsRemoteSettings::ShowInternetPopup},
    {"UseAdmobSDK", &AdsRemoteSettings::UseAdmobSDK},
    {"UseMaxSDK", &AdsRemoteSettings::UseMaxSDK},
    {"UseAdmobAppopen", &AdsRemoteSettings::UseAdmobAppopen},
    {"DisableMaxOn2GBDevices", &AdsRemoteSettings::DisableMaxOn2GBDevices},
    {"NextInterstitialDelay", &AdsRemoteSettings::NextInterstitialDelay},
    {"BannerRefreshRate", &AdsRemoteSettings::BannerRefreshRate},
    {"MRecRefreshRate", &AdsRemoteSettings::MRecRefreshRate},
    {"AppVersion", &AdsRemoteSettings::AppVersion},
    {"UpdateFromUser", &AdsRemoteSettings::UpdateFromUser},
};

// True when `value` has the member's type and was stored.
bool Read(AdsRemoteSettings& s, const Member& member, const nlohmann::json& value) {
    // The alternative held by the variant picks the expected JSON type. Each branch tests that
    // type before get, which would throw on a mismatch; a false return leaves the member
    // untouched.
    if (auto* b = std::get_if<bool AdsRemoteSettings::*>(&member)) {
        if (!value.is_boolean()) return false;
        s.** b = value.get<bool>();
    } else if (auto* i = std::get_if<int AdsRemoteSettings::*>(&member)) {
        // A JSON number written with a fraction is refused even when it is whole: 10 passes, 10.0
        // does not.
        if (!value.is_number_integer()) return false;
        const auto v = value.get<long long>();
        // Clamped while still 64 bits wide, so 3000000000 becomes 2147483647 instead of wrapping
        // to a negative int.
        s.** i = static_cast<int>(std::clamp<long long>(v, -2147483647LL, 2147483647LL));
    } else if (auto* t = std::get_if<std::string AdsRemoteSettings::*>(&member)) {
        if (!value.is_string()) return false;
        s.** t = value.get<std::string>();
    }
    return true;
}

}  // namespace

std::string AdsRemoteSettings::ToJson() const {
    // ordered_json keeps the members in the record's order.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const Field& f : kFields)
        std::visit([&](auto member) { out[f.name] = this->*member; }, f.member);
    return out.dump();
}

std::optional<AdsRemoteSettings> AdsRemoteSettings::FromJson(std::string_view text) {
    // The false argument turns parse exceptions off; malformed text comes back as a discarded
    // value, which the next test catches.
    nlohmann::json in = nlohmann::json::parse(text, nullptr, false);
    if (in.is_discarded() || !in.is_object()) {
        TaggedLog::LogTaggedError(LogTag::Firebase,
                                  "AdsSettings text is not a JSON object; keeping the settings");
        return std::nullopt;
    }
    // Starts from the struct's own defaults, so {"BannerRefreshRate":30} changes that one member.
    // Keys without a row in the table are never looked at.
    AdsRemoteSettings s;
    for (const Field& f : kFields) {
        auto it = in.find(f.name);
        if (it == in.end()) continue;
        if (!Read(s, f.member, *it))
            TaggedLog::LogTaggedWarning(LogTag::Firebase, std::string("AdsSettings member '") +
                                                              f.name +
                                                              "' has the wrong type; default kept");
    }
    // A negative gap would let interstitials run back to back.
    s.NextInterstitialDelay = std::max(0, s.NextInterstitialDelay);
    return s;
}
