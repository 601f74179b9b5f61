#include "engine/core/Curve.h"
#include "frame/data/json/JsonConvert.h"
#include "fuzz/Fuzzer.h"
#include "levels/format/ObstacleDescription.h"

namespace {

/// One field of each kind that has a reader of its own.
struct Sample {
    bool flag = false;
    int count = 0;
    std::int64_t ticks = 0;
    double ratio = 0;
    DateTime date;
    Curve curve;
    std::map<std::string, std::vector<float>> table;
    std::optional<ObstacleDescription> obstacle;

    RECORD(Sample, flag, count, ticks, ratio, date, curve, table, obstacle)
};

template <class T>
void ReadAs(std::string_view input) {
    const std::optional<T> value = JsonConvert::TryDeserializeObject<T>(input);
    if (value) JsonConvert::DeserializeObject<T>(JsonConvert::SerializeObject(*value));  // Must not throw.
}

}  // namespace

void Fuzz(std::string_view input) {
    ReadAs<JsonValue>(input);
    ReadAs<Sample>(input);
}
