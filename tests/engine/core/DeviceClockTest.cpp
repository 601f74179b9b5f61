#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "harness/SimulatedClock.h"
#include "support/DatePrinting.h"
#include "support/MachineZone.h"

// The machine's own clock, which the game ships with, in real zones of the system's zone data: far east and far west
// of Greenwich, off the hour, and with summer time of a whole hour, of half an hour, and off the hour too; and the
// zones that the driver's clock carries itself, held to the same data.

namespace {

DateTime Utc(int year, int month, int day, int hour, int minute = 0) {
    return DateTime::Of({year, month, day, hour, minute}, DateTimeKind::Utc);
}

constexpr const char* Zones[] = {"UTC",           "Pacific/Kiritimati",  "Pacific/Pago_Pago", "Asia/Kathmandu",
                                 "Europe/Berlin", "Australia/Lord_Howe", "America/St_Johns"};

// Every hour of the year, and a minute and a half past it, goes to local time and back to the very tick, and a local
// date stored is the moment that it names, however it is read back.
TEST(DeviceClock, KeepsEveryMomentOfAYearThroughLocalTimeAndItsStoredFormInEveryZone) {
    for (const char* name : Zones) {
        const MachineZone zone(name);
        int wrong = 0;
        for (DateTime utc = Utc(2026, 1, 1, 0); utc < Utc(2027, 1, 1, 0); utc = utc.AddHours(1)) {
            for (const DateTime moment : {utc, utc.AddSeconds(90.5)}) {
                const LocalDateTime local = moment.ToLocalTime();
                const bool isExact = local.ToUniversalTime() == moment &&
                                     local.ToUniversalTime().Kind() == DateTimeKind::Utc &&
                                     DateTime::FromBinary(local.ToBinary()) == moment &&
                                     DateTime::UtcFromBinary(local.ToBinary()) == moment &&
                                     LocalDateTime(local.Ticks()).ToBinary() ==
                                         LocalDateTime(local.Ticks()).ToUniversalTime().ToLocalTime().ToBinary();
                if (!isExact && ++wrong <= 3)
                    ADD_FAILURE() << name << ": " << moment.Format(DateTime::GeneralPattern) << " UTC";
            }
        }
        EXPECT_EQ(wrong, 0) << name;
    }
}

// The zones' rules as the system's zone data has them for the year: each offset on either side of each change.
TEST(DeviceClock, ReadsEachZonesOffsetOnEitherSideOfItsChanges) {
    const struct {
        const char* zone;
        DateTime utc;
        double hours;
    } cases[] = {
        {"UTC", Utc(2026, 7, 1, 12), 0},
        {"Pacific/Kiritimati", Utc(2026, 1, 1, 9, 59), 14},
        {"Pacific/Pago_Pago", Utc(2026, 1, 1, 10, 59), -11},
        {"Asia/Kathmandu", Utc(2026, 7, 1, 18, 15), 5.75},
        // Summer time begins and ends at 01:00 UTC on the last Sundays of March and of October.
        {"Europe/Berlin", Utc(2026, 3, 29, 0, 59), 1},
        {"Europe/Berlin", Utc(2026, 3, 29, 1), 2},
        {"Europe/Berlin", Utc(2026, 10, 25, 0, 59), 2},
        {"Europe/Berlin", Utc(2026, 10, 25, 1), 1},
        // Half an hour of summer time, which ends at 02:00 of its first Sunday in April and begins at 02:00 of its
        // first Sunday in October.
        {"Australia/Lord_Howe", Utc(2026, 4, 4, 14, 59), 11},
        {"Australia/Lord_Howe", Utc(2026, 4, 4, 15), 10.5},
        {"Australia/Lord_Howe", Utc(2026, 10, 3, 15, 29), 10.5},
        {"Australia/Lord_Howe", Utc(2026, 10, 3, 15, 30), 11},
        // Off the hour, summer and winter: 02:00 of the second Sunday of March and of the first of November.
        {"America/St_Johns", Utc(2026, 3, 8, 5, 29), -3.5},
        {"America/St_Johns", Utc(2026, 3, 8, 5, 30), -2.5},
        {"America/St_Johns", Utc(2026, 11, 1, 4, 29), -2.5},
        {"America/St_Johns", Utc(2026, 11, 1, 4, 30), -3.5},
    };
    for (const auto& [name, utc, hours] : cases) {
        const MachineZone zone(name);
        EXPECT_EQ(DeviceClock::Current().UtcOffset(utc), TimeSpan::FromHours(hours))
            << name << " at " << utc.Format(DateTime::GeneralPattern);
        EXPECT_EQ(utc.ToLocalTime() - LocalDateTime(utc.AddHours(hours).Ticks()), TimeSpan{})
            << name << " at " << utc.Format(DateTime::GeneralPattern);
    }
}

// The zones that the driver carries, so that a script says the same on every machine, have the offsets of the
// system's zone data at every half hour of a decade, and a local time names the same moment on either clock: the
// driver starts a script where the game's own clock would.
TEST(DeviceClock, AgreesWithTheZonesThatTheDriversClockCarries) {
    for (const char* name : {"Pacific/Kiritimati", "Pacific/Pago_Pago", "Asia/Kathmandu", "Europe/Berlin"}) {
        const SimulatedZone simulated = SimulatedZone::Named(name).value();
        const MachineZone zone(name);
        int wrong = 0;
        for (DateTime utc = Utc(2020, 1, 1, 0); utc < Utc(2031, 1, 1, 0); utc = utc.AddMinutes(30)) {
            const LocalDateTime digits(utc.Ticks());
            const bool isSame = simulated.OffsetAt(utc) == DeviceClock::Current().UtcOffset(utc) &&
                                SimulatedClock::UtcOf(digits, simulated) == digits.ToUniversalTime();
            if (!isSame && ++wrong <= 3)
                ADD_FAILURE() << name << ": " << utc.Format(DateTime::GeneralPattern) << ", or that time read as local";
        }
        EXPECT_EQ(wrong, 0) << name;
    }
}

}  // namespace
