/*
 * Turns the multiplayer messages into text for logs, mostly by putting readable fields in front of
 * the object's JSON. ToString is not virtual, so the static type decides: through a reference to
 * the base only the JSON appears.
 */
#include "services/multiplayer/MultiplayerMessages.h"

#include "engine/core/Text.h"

using JsonConvert::SerializeObject;

std::string MultiplayerEventMatch::ToString() const {
    std::string names;
    // Each name brings its own bars, so players a and b give " | a |  | b | ".
    for (const auto& [name, player] : players) names += " | " + name + " | ";
    return fmt::format("id = {}; mode = {}; players = {}", id, mode, names);
}

std::string MultiplayerEventMessage::ToString() const {
    return SerializeObject(*this);
}

std::string MultiplayerEventMessagePlayerID::ToString() const {
    return "; player = " + player + SerializeObject(*this);
}

std::string MultiplayerEventMessageStartingMatch::ToString() const {
    // Without a match nothing follows the label but the JSON.
    return "match = " + (match ? match->ToString() : "") + SerializeObject(*this);
}

std::string MultiplayerEventMessageConnectInfo::ToString() const {
    return "match = " + match.ToString() + SerializeObject(*this);
}

std::string MultiplayerEventMessageData::ToString() const {
    return "key = " + key + "act = " + act.ToString() + SerializeObject(*this);
}

std::string MultiplayerEventMessageFinish::ToString() const {
    return "winner = " + ToText(winner) + SerializeObject(*this);
}

// Not derived from MultiplayerEventMessage, so no JSON is added.
std::string MultiplayerEventMessagePlayerOnline::ToString() const {
    return "userID = " + UserID + "; online = " + ToText(IsOnline);
}

std::string MultiplayerEventMessageTime::ToString() const {
    return "time = " + ToText(time);
}
