/*
 * Passes text, a link and optionally a picture to the Java share sheet, and opens Instagram links.
 * Both ShareAll overloads end in Share, which puts the callbacks in front of the content; their
 * outcomes come back through the class's events.
 */
#include "platform/sharing/QvSharingManager.h"

#include <utf8.h>

namespace {

constexpr std::string_view METHOD_INIT = "QvSharingManagerInit";
constexpr std::string_view METHOD_SHARE = "QvSharingManagerShare";
constexpr std::string_view METHOD_INSTAGRAM = "QvSharingOpenInstagramLink";

// Writes the high byte of each unit first: "A" gives 00 41, and a character beyond U+FFFF takes
// two units, so four bytes. Malformed UTF-8 is replaced beforehand because utf8to16 throws on it.
JavaBytes Utf16BigEndian(const std::string& text) {
    JavaBytes bytes;
    for (const char16_t unit : utf8::utf8to16(utf8::replace_invalid(text))) {
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
        bytes.push_back(static_cast<std::uint8_t>(unit));
    }
    return bytes;
}

}  // namespace

void QvSharingManager::Initialize() {
    Call(METHOD_INIT);
}

void QvSharingManager::ShareAll(const std::string& text, const std::string& link) {
    Share({Utf16BigEndian(text), link});
}

void QvSharingManager::ShareAll(const std::string& text, const std::string& link, const JavaBytes& image) {
    Share({text, link, image});
}

void QvSharingManager::Share(const JavaArguments& content) {
    JavaArguments args{Proxy(&ShareServiceComplete, 0), Proxy(OnSeriveOpened), Proxy(&ShareServiceDismiss, 0)};
    args.insert(args.end(), content.begin(), content.end());
    Call(METHOD_SHARE, args);
}

bool QvSharingManager::AvaliableService(std::string_view scheme) {
    return scheme.find("instagram") != std::string_view::npos;
}

bool QvSharingManager::OpenService(const std::string& scheme) {
    if (!AvaliableService(scheme)) return false;
    OpenInstagramLink(scheme);
    return true;
}

void QvSharingManager::OpenInstagramLink(const std::string& link) {
    Call(METHOD_INSTAGRAM, {link});
}
