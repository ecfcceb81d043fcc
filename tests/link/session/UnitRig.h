#pragma once

#include "SessionRig.h"

#include <QTemporaryDir>

namespace marlo::test {

// A connected session whose processor has presets 3 and 7 stored and unit
// information of its own, with a folder for the unit files.
struct UnitRig : SessionRig {
    QTemporaryDir dir;
    QByteArray eeprom;

    UnitRig()
    {
        for (int i = 0; i < 18; ++i)
            eeprom.append(char(0xA0 + i));
        fake.setEeprom(0, eeprom);
        fake.setPreset(3, ImagePattern(5));
        fake.setPreset(7, ImagePattern(9));
        Connect();
    }

    // Uploads every stored preset and saves them as `name`; returns the file's path.
    QString Upload(const QString& name)
    {
        ui.saveUnitName = dir.filePath(name);
        session.UploadUnitPresets();
        Pump();
        session.tmUploadTimer();
        return ui.saveUnitName + ".unt";
    }
};

}  // namespace marlo::test
