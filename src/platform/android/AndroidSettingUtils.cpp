/*
 * Edits the Gradle template on disk and looks up methods and fields of settings objects by name.
 * AddGradleElements finds each element's marker and lets PutTextByTag rewrite the file, once per
 * element. Methods must have been registered for a type before they can be called, whereas fields
 * come from the type's own description.
 */
#include "platform/android/AndroidSettingUtils.h"

#include <fnmatch.h>

#include "engine/core/Text.h"
#include "engine/storage/AtomicFile.h"
#include "frame/app/CustomDebug.h"
#include "platform/android/GradleBuldSettings.h"

REGISTER(AndroidSettingUtils)

void AndroidSettingUtils::AddGradleElements(std::span<const AndroidGradleElement> elements) {
    for (const AndroidGradleElement& element : elements) {
        const std::string_view tag = GradleBuldSettings::GetTagByType(element.type);
        // An empty tag would be found in any file, so elements without a marker stop here.
        if (!tag.empty()) PutTextByTag(tag, Trimmed(element.additionalText), AndroidUtilsConstants::GRADLE_FILE_PATH);
    }
}

void AndroidSettingUtils::PutTextByTag(std::string_view tag, std::string_view text, std::string_view file) {
    const std::filesystem::path path = projectFolder / file;
    const std::optional<std::string> content = AtomicFile::Read(path);
    if (!content) throw std::runtime_error(fmt::format("{} cannot be read", path.string()));
    // Finding the text already there makes a repeated run change nothing. The search goes by
    // substring, so a text that is part of a longer line counts as present, and so does an empty
    // one.
    if (content->find(tag) == std::string::npos || content->find(text) != std::string::npos) return;

    // The tag is put back below the text for the next element: adding A, then B, leaves A, B, tag.
    const std::error_code error = AtomicFile::Write(path, Replaced(*content, tag, fmt::format("{}\n{}", text, tag)));
    if (error) throw std::system_error(error, path.string());
}

std::vector<std::string> AndroidSettingUtils::GetAllFilesInDirectory(const std::filesystem::path& directory,
                                                                     const std::string& mask) {
    std::vector<std::string> files;
    // Held back until the loop ends, because the iterator's order is unspecified and subfolders
    // must come first.
    std::vector<std::string> ownFiles;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.is_directory()) {
            std::ranges::move(GetAllFilesInDirectory(entry.path(), mask), std::back_inserter(files));
        } else if (fnmatch(mask.c_str(), entry.path().filename().c_str(), 0) == 0) {
            ownFiles.push_back(entry.path());
        }
    }
    std::ranges::move(ownFiles, std::back_inserter(files));
    return files;
}

const AndroidSettingUtils::Method* AndroidSettingUtils::GetMethod(const Object& object, const std::string& name) {
    // The type must match exactly; no base class is tried.
    const auto found = methods.find({typeid(object), name});
    return found == methods.end() ? nullptr : &found->second;
}

std::any AndroidSettingUtils::CallMethod(Object& object, const std::string& name,
                                         std::span<const std::any> parameters) {
    if (const Method* method = GetMethod(object, name)) return (*method)(object, parameters);
    CustomDebug::LogError("Couldn't found method {}", name);
    // A method may return an empty value as well, so use HasMethod to tell the two apart.
    return {};
}

const Type::Field* AndroidSettingUtils::GetProperty(const Object& object, std::string_view name) {
    const std::vector<Type::Field>& fields = Type::Of(object).Fields();
    const auto found = std::ranges::find(fields, name, &Type::Field::name);
    return found == fields.end() ? nullptr : &*found;
}
