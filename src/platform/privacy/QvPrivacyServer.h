#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Describe.h"

struct AcceptMessage {
    std::string appId;
    std::string idfa;
    std::string idfv;
    std::string osType = "ANDROID";
    bool targeting = false;

    RECORD(AcceptMessage, appId, idfa, idfv, osType, targeting)
};

struct AcceptResponseMessage {
    std::string appId;
    std::string id;
    std::string idfv;
    std::string status;
    bool targeting = false;

    RECORD(AcceptResponseMessage, appId, id, idfv, status, targeting)
};

struct CheckUserStateResponseMessage {
    bool targeting = false;
    std::string userStatus;

    RECORD(CheckUserStateResponseMessage, targeting, userStatus)
};

struct AddIDFAMessage {
    std::string appId;
    std::string idfa;
    std::string userId;

    RECORD(AddIDFAMessage, appId, idfa, userId)
};

struct AddFirebaseIdMessage {
    std::string firebaseId;
    std::string userId;

    RECORD(AddFirebaseIdMessage, firebaseId, userId)
};

/// The exchanges with the server that keeps each player's privacy record. Every one answers exactly once, in a later
/// frame. Only status 200 is success, and only with a body of the expected shape; a failure answers with nothing.
namespace QvPrivacyServer {

template <class T>
using Answer = Callback<const std::optional<T>&>;

void Send(const AcceptMessage& message, Answer<AcceptResponseMessage> onAnswer);
void Send(const AddIDFAMessage& message, Callback<bool> onAnswer);
void Send(const AddFirebaseIdMessage& message, Callback<bool> onAnswer);
void GetUserState(const std::string& userId, Answer<CheckUserStateResponseMessage> onAnswer);
void GetToken(const std::string& userId, Answer<std::string> onAnswer);

}  // namespace QvPrivacyServer
