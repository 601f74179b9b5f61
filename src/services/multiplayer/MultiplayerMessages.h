#pragma once

/// The messages of real-time play against others. Only their shapes exist: the game has no such mode.
/// Members that hold a match or an arbitrary value appear in the text for logs, but not in the JSON.

#include "frame/data/json/JsonConvert.h"

enum class MultiplayerSystemEvenetsCode { PlayerOnline = 1000 };

struct MultiplayerEventMatch {
    std::string id;
    int mode = 0;
    JsonObject players;

    std::string ToString() const;
};

struct MultiplayerEventMessage {
    int code = 0;
    std::string message;
    double time = 0;

    /// Throws JsonError for a text that is no such message.
    template <std::derived_from<MultiplayerEventMessage> T>
    static T fromString(std::string_view jsonValue) {
        const std::optional<T> parsed = JsonConvert::DeserializeObject<T>(jsonValue);
        if (!parsed) throw JsonError("Not a multiplayer message");
        return *parsed;
    }
    std::string ToString() const;

    RECORD(MultiplayerEventMessage, code, message, time)
};

struct MultiplayerEventMessagePlayerID : MultiplayerEventMessage {
    std::string player;

    std::string ToString() const;

    FIELDS(MultiplayerEventMessagePlayerID, MultiplayerEventMessage, player)
};

struct MultiplayerEventMessageStartingMatch : MultiplayerEventMessage {
    std::optional<MultiplayerEventMatch> match;

    std::string ToString() const;

    FIELDS(MultiplayerEventMessageStartingMatch, MultiplayerEventMessage)
};

struct MultiplayerEventMessageConnectInfo : MultiplayerEventMessage {
    JsonValue match;

    std::string ToString() const;

    FIELDS(MultiplayerEventMessageConnectInfo, MultiplayerEventMessage)
};

struct MultiplayerEventMessageData : MultiplayerEventMessage {
    std::string key;
    JsonValue act;

    std::string ToString() const;

    FIELDS(MultiplayerEventMessageData, MultiplayerEventMessage, key)
};

struct MultiplayerEventMessageFinish : MultiplayerEventMessage {
    int winner = 0;

    std::string ToString() const;

    FIELDS(MultiplayerEventMessageFinish, MultiplayerEventMessage, winner)
};

struct MultiplayerEventMessagePlayerOnline {
    std::string UserID;
    bool IsOnline = false;

    std::string ToString() const;
};

struct MultiplayerEventMessageTime {
    double time = 0;

    std::string ToString() const;
};
