#pragma once

#include <any>
#include <filesystem>
#include <typeindex>

#include "frame/app/SingletonBehaviour.h"
#include "platform/android/AndroidBuildSettings.h"

/// Tools for the step that prepares the Android project: it writes the SDKs' lines into the Gradle template, and
/// reaches their settings by name, since it does not know which SDKs a build has. File errors throw.
class AndroidSettingUtils final : public SingletonBehaviour<AndroidSettingUtils> {
public:
    using Method = std::function<std::any(Object& self, std::span<const std::any> parameters)>;

    /// The folder that holds Plugins/.
    static inline std::filesystem::path projectFolder;

    static std::vector<std::string> SplitString(std::string_view text) { return SplitGradleLines(text); }
    static bool IsArraysEquals(const AndroidBuildSettings::Lines& a, const AndroidBuildSettings::Lines& b) {
        return a == b;
    }

    static void AddGradleElements(std::span<const AndroidGradleElement> elements);
    /// Puts the text above every occurrence of the tag, unless the file has it already.
    static void PutTextByTag(std::string_view tag, std::string_view text, std::string_view file);
    /// Those in subfolders first, at any depth. The mask may hold `*` and `?`.
    static std::vector<std::string> GetAllFilesInDirectory(const std::filesystem::path& directory,
                                                           const std::string& mask);

    /// Makes a method of T's objects callable by name.
    template <std::derived_from<Object> T>
    static void RegisterMethod(std::string name, Method method) {
        methods[{typeid(T), std::move(name)}] = std::move(method);
    }
    static const Method* GetMethod(const Object& object, const std::string& name);
    static bool HasMethod(const Object& object, const std::string& name) { return GetMethod(object, name) != nullptr; }
    /// Empty, and reported, if there is no such method.
    static std::any CallMethod(Object& object, const std::string& name, std::span<const std::any> parameters = {});

    /// A property is a field that the class lists for the data.
    static const Type::Field* GetProperty(const Object& object, std::string_view name);
    static bool HasProperty(const Object& object, std::string_view name) {
        return GetProperty(object, name) != nullptr;
    }

private:
    static inline std::map<std::pair<std::type_index, std::string>, Method> methods;

    COMPONENT(AndroidSettingUtils, Component)
};
