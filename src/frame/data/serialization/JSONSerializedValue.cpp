/*
 * Turns the held value into its stored text and back, through a codec found by type name.
 */
#include "frame/data/serialization/JSONSerializedValue.h"

namespace Serialization {

std::map<std::string_view, const JSONSerializedValue::Codec*>& JSONSerializedValue::CodecsByTypeName() {
    // Local to the function so that it exists when codecs register during static initialisation,
    // whatever their order.
    static std::map<std::string_view, const Codec*> codecs;
    return codecs;
}

void JSONSerializedValue::OnBeforeSerialize() {
    // With no value held, the stored text stays as it was.
    if (value.has_value()) json = codec->write(value);
}

void JSONSerializedValue::OnAfterDeserialize() {
    if (json.empty()) return;
    const auto found = CodecsByTypeName().find(type);
    codec = found == CodecsByTypeName().end() ? &KnownCodec<JsonValue> : found->second;
    value = codec->read(json);
}

}  // namespace Serialization
