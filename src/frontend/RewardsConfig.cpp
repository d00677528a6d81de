// Reading the rewards resource.
#include "frontend/RewardsConfig.h"

#include <climits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/Debug.h"
#include "platform/core/Resources.h"

namespace {

using Json = nlohmann::json;

// Turns the rewards JSON into the achievement, daily and wheel lists, keeping the entries that can
// be used. Load fetches the resource and FromJson parses it; the small readers answer a missing or
// wrongly typed value with an empty string, an empty list or nullopt, and the list builders then
// decide whether to skip the entry. Log messages give an entry's index in the resource, which can
// differ from its place in the result.
std::string Text(const Json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A whole number at `key` that is at least `min`; nullopt when absent, of another kind or less.
std::optional<int> Whole(const Json& obj, const char* key, int min) {
    auto it = obj.find(key);
    // Only integer JSON numbers count: 5.0 and "5" are both refused.
    if (it == obj.end() || !it->is_number_integer()) return std::nullopt;
    const long long v = it->get<long long>();
    // Checked in the wider type before narrowing, so 3000000000 is refused instead of becoming
    // some other int.
    if (v < min || v > INT_MAX) return std::nullopt;
    return static_cast<int>(v);
}

const Json& List(const Json& in, const char* key) {
    // Static because a reference is returned; a local array would be gone by the time the caller
    // loops over it.
    static const Json empty = Json::array();
    auto it = in.find(key);
    return it != in.end() && it->is_array() ? *it : empty;
}

void Skip(const char* list, size_t index, const char* why) {
    Debug::LogWarning(std::string("Rewards: ") + list + " entry " + std::to_string(index) +
                      " left out (" + why + ")");
}

std::vector<AchievementData> Achievements(const Json& in) {
    std::vector<AchievementData> out;
    const Json& list = List(in, "achievements");
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& e = list[i];
        if (!e.is_object()) {
            Skip("achievements", i, "not an object");
            continue;
        }
        AchievementData a;
        a.id = Text(e, "id");
        a.title = Text(e, "title");
        a.description = Text(e, "description");
        a.icon = Text(e, "icon");
        const auto type = Whole(e, "type", 0);
        const auto target = Whole(e, "targetValue", 1);
        const auto coins = Whole(e, "rewardCoins", 0);
        const auto tickets = Whole(e, "rewardTickets", 0);
        // `type` is tested for a value before it is read. The upper bound keeps the cast below
        // within the enum, so a type added after the last one needs this bound and the message
        // changed. An empty title, description or icon is accepted.
        if (a.id.empty() || !type || *type > static_cast<int>(AchievementType::TenThousanDots) ||
            !target || !coins || !tickets) {
            Skip("achievements", i, "needs an id, a type 0..20, a target of 1 or more and rewards");
            continue;
        }
        a.type = static_cast<AchievementType>(*type);
        a.targetValue = *target;
        a.rewardCoins = *coins;
        a.rewardTickets = *tickets;
        out.push_back(std::move(a));
    }
    return out;
}

// Coins and tickets, neither below 0.
template <class Reward>
std::vector<Reward> Rewards(const Json& in, const char* key) {
    std::vector<Reward> out;
    const Json& list = List(in, key);
    for (size_t i = 0; i < list.size(); ++i) {
        const auto coins = list[i].is_object() ? Whole(list[i], "coins", 0) : std::nullopt;
        const auto tickets = list[i].is_object() ? Whole(list[i], "tickets", 0) : std::nullopt;
        // Both amounts must be written out, even a 0: an entry with coins alone is left out. Later
        // entries then move up, so dropping index 2 puts the old index 3 in its place.
        if (!coins || !tickets) {
            Skip(key, i, "needs coins and tickets of 0 or more");
            continue;
        }
        Reward r;
        r.coins = *coins;
        r.tickets = *tickets;
        out.push_back(r);
    }
    return out;
}

}  // namespace

RewardsConfig RewardsConfig::Load() {
    auto asset = Resources::Load<TextAsset>(resourcePath);
    if (!asset) {
        Debug::LogWarning(std::string("No rewards at '") + resourcePath +
                          "'; achievements, daily rewards and the wheel are empty");
        // The lists are empty, but spin time and price still have their defaults, 4 s and 200.
        return {};
    }
    return FromJson(asset->text);
}

RewardsConfig RewardsConfig::FromJson(const std::string& text) {
    RewardsConfig c;
    // With exceptions switched off by the last argument, broken text gives a discarded value,
    // which the next test catches.
    const Json in = Json::parse(text, nullptr, false);
    if (in.is_discarded() || !in.is_object()) {
        Debug::LogError("The rewards resource is not a JSON object; every reward list is empty");
        return c;
    }
    c.achievements = Achievements(in);
    c.dailyRewards = Rewards<DailyReward>(in, "dailyRewards");
    c.wheel = Rewards<SpinnerReward>(in, "wheel");
    // The kind is tested before the comparison. A whole number such as 3 is accepted too; 0, a
    // negative number or a string keeps the default.
    if (auto it = in.find("spinDuration"); it != in.end() && it->is_number() && *it > 0)
        c.spinDuration = it->get<float>();
    // A price of 0 is refused and leaves 200 in place, so the resource cannot make the paid spin
    // free.
    if (auto cost = Whole(in, "paidSpinCost", 1)) c.paidSpinCost = *cost;
    return c;
}
