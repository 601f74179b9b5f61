/*
 * Maps a kind of Gradle element to its marker in the template.
 */
#include "platform/android/GradleBuldSettings.h"

#include "frame/app/CustomDebug.h"

REGISTER(GradleBuldSettings)

std::string_view GradleBuldSettings::GetTagByType(AndroidGradleTagType type) {
    switch (type) {
        case AndroidGradleTagType::Dependencies: return AndroidGradleTagString::DEPENDENCIES;
        case AndroidGradleTagType::Repositories: return AndroidGradleTagString::REPOSITORIES;
    }
    // Reached when the value is none of the enumerators, for instance after a cast.
    CustomDebug::LogError("Tag {} not found", EnumName(type));
    return {};
}
