#include "platform/adverts/QvAdmobSettings.h"

REGISTER(QvAdmobSettings)

std::vector<std::string> QvAdmobSettings::TestDevicesIDs() {
    std::vector<std::string> ids = Instance().androidTestDevices;
    std::ranges::copy(Instance().androidAdditionalTestDevicesIds, std::back_inserter(ids));
    return ids;
}
