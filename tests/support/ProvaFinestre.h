#pragma once
// A test over the table of the program's windows (support/FinestreProgramma.h):
// a clean screen, the first access stored in the test's folder, and at its
// end the window it opened and what that window needed gone. `Self::attuale`
// is the test running, for the table's steps that need its folder or hooks.
#include "app/core/PasswordStore.h"
#include "support/FinestreProgramma.h"
#include "support/Tastiera.h"
#include "support/TestEnv.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace testenv {

template <class Self>
class ProvaFinestre : public AppTest, public ::testing::WithParamInterface<Finestra> {
public:
    static inline Self *attuale = nullptr;

protected:
    std::unique_ptr<SchermoPulito> schermo;
    std::vector<std::unique_ptr<QWidget>> owner;
    QPointer<QWidget> w;
    void SetUp() override
    {
        schermo = std::make_unique<SchermoPulito>();
        ASSERT_TRUE(app::installFirstAccessStore(folder.path()));
        attuale = static_cast<Self *>(this);
    }
    void TearDown() override
    {
        delete w.data();
        owner.clear();
        schermo.reset();
        attuale = nullptr;
    }
};

} // namespace testenv
