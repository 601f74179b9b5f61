#pragma once

#include "flight/obstacles/movement/ObstacleBehaviourBase.h"
#include "frame/data/json/JsonConvert.h"

/// A movement whose settings are an `Info`, a BehaviourBaseInfo with what the kind adds, kept in the level file as
/// JSON. It goes to and fro unless the settings say otherwise.
template <class Info, BehaviourType Type>
class ObstacleBehaviourOf : public ObstacleBehaviourBase {
public:
    BehaviourType GetBehaviourType() const final { return Type; }
    std::string Serialize() const final { return JsonConvert::SerializeObject(info); }

protected:
    Info info{{.behaviourType = Type, .isRevers = true}};

private:
    void Deserialize(std::string_view jsonString) final {
        info = JsonConvert::DeserializeObject<Info>(jsonString).value_or(info);
    }
    const BehaviourBaseInfo& Rhythm() const final { return info; }
};
