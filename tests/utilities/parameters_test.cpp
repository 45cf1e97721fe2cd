// The parameters: defaults, the two checks, the saved row, the rollback and the end of the program.
#include "data_fixture.h"
#include "utilities/parameters.h"

namespace {

// The one box a successful save shows.
const ShownBox SAVED{QStringLiteral("message"), QStringLiteral("Confirmation"), QStringLiteral("Paramètres enregistrés ! ")};

// Same field order as the FParam columns, so it compares directly with a row read by SELECT *.
QStringList row(const LoadedParameters& p) { return {p.accessCode, p.mpVer, p.tauxTva, p.modelbl, p.modepBr, p.modepBl, p.modepFac}; }

} // namespace

class ParametersTest : public DataFixture {
protected:
    // Inserts the seven values positionally, in the column order of row().
    void storeRow(const QStringList& values)
    {
        QVariantList args(values.begin(), values.end());
        exec(DB_PARAM, QStringLiteral("insert into FParam values (?,?,?,?,?,?,?)"), args);
    }
    // The saved row, read back from the file (saving closes the databases).
    Rows savedRows()
    {
        // Reopens the databases when a save closed them; an empty string means they opened.
        if (!store.isOpen()) {
            EXPECT_TRUE(store.openDatabases(folder()).isEmpty());
        }
        return rows(DB_PARAM, QStringLiteral("SELECT * FROM FParam"));
    }
    // A full row; "2" in the model column means the reduced model.
    const QStringList stored{QStringLiteral("111"), QStringLiteral("222"), QStringLiteral("17"), QStringLiteral("2"),
                             QStringLiteral("ESPECE"), QStringLiteral("CHEQUE"), QStringLiteral("VIREMENT BANCAIRE")};
};

// Without a stored row the access code in force is empty: the fields show it, so saving asks
// for a code instead of storing one nobody typed (which would lock the user out).
TEST_F(ParametersTest, AnEmptyTableShowsTheDefaultsAndTheEmptyCodeInForce)
{
    ParametersForm form;
    loadParameterFields(env, form);
    EXPECT_EQ(form.oldAccessCode, QString());
    EXPECT_EQ(form.newAccessCode, QString());
    EXPECT_EQ(form.oldPaymentCode, QStringLiteral("806214"));
    EXPECT_EQ(form.newPaymentCode, QStringLiteral("806214"));
    EXPECT_EQ(form.oldVatRate, QStringLiteral("19"));
    EXPECT_EQ(form.newVatRate, QStringLiteral("19"));
    EXPECT_TRUE(form.standardModel);
    EXPECT_EQ(QStringList({form.receptionMode, form.deliveryMode, form.invoiceMode}),
              QStringList(3, QStringLiteral("A TERME")));

    // An empty new code is refused: an error box and no row written.
    EXPECT_FALSE(saveParameters(env, form));
    EXPECT_EQ(dialogs.takeShown(), (std::vector<ShownBox>{{QStringLiteral("message"), QStringLiteral("Erreur"),
                                                           QStringLiteral("Vous devez saisir un mot de passe ! ")}}));
    EXPECT_TRUE(savedRows().empty());

    form.newAccessCode = QStringLiteral("4321");
    // Success shows SAVED, asks for exit code 0 and closes the store.
    EXPECT_TRUE(saveParameters(env, form));
    EXPECT_EQ(dialogs.shown, std::vector<ShownBox>{SAVED});
    EXPECT_EQ(exitCodes, std::vector<int>{0});
    EXPECT_FALSE(store.isOpen());
    // The saved row is the defaults with only the typed code changed.
    LoadedParameters expected = defaultParameters();
    expected.accessCode = QStringLiteral("4321");
    EXPECT_EQ(savedRows(), Rows{row(expected)});
}

TEST_F(ParametersTest, TheStoredRowIsShownAndAnUnlistedModeIsSavedAsOnCredit)
{
    // Index 5 is the delivery mode.
    QStringList values = stored;
    values[5] = QStringLiteral("CARTE"); // typed elsewhere, not one of the four
    storeRow(values);
    ParametersForm form;
    loadParameterFields(env, form);
    EXPECT_EQ(form.oldAccessCode, QStringLiteral("111"));
    EXPECT_EQ(form.newPaymentCode, QStringLiteral("222"));
    EXPECT_EQ(form.oldVatRate, QStringLiteral("17"));
    EXPECT_FALSE(form.standardModel);
    EXPECT_EQ(form.receptionMode, QStringLiteral("ESPECE"));
    // A mode the list does not offer comes up empty in the form.
    EXPECT_EQ(form.deliveryMode, QString());
    EXPECT_EQ(form.invoiceMode, QStringLiteral("VIREMENT BANCAIRE"));

    // Quotes, an apostrophe and accented letters are stored exactly as typed.
    form.newAccessCode = QStringLiteral("L'ÉTÉ \"42\"");
    form.newPaymentCode.clear(); // may be left empty
    EXPECT_TRUE(saveParameters(env, form));
    // The empty delivery mode is saved as "A TERME".
    EXPECT_EQ(savedRows(), (Rows{{QStringLiteral("L'ÉTÉ \"42\""), QString(), QStringLiteral("17"), QStringLiteral("2"),
                                  QStringLiteral("ESPECE"), QStringLiteral("A TERME"), QStringLiteral("VIREMENT BANCAIRE")}}));
}

TEST_F(ParametersTest, ChecksRefuseAndKeepTheWindowOpen)
{
    storeRow(stored);
    // The empty code is checked before the rate: "abc" with no code still gets the password
    // message.
    const struct {
        const char* code;
        const char* rate;
        const char* message;
    } cases[] = {
        {"", "19", "Vous devez saisir un mot de passe ! "},
        {"", "abc", "Vous devez saisir un mot de passe ! "},
        {"1", "19%", "Valeur de taux incorrecte ! "},
        {"1", "", "Valeur de taux incorrecte ! "},
        {"1", "1.2.3", "Valeur de taux incorrecte ! "},
        {"1", "-1", "Valeur de taux incorrecte ! "},
        {"1", "100.01", "Valeur de taux incorrecte ! "},
    };
    // Each case starts from freshly loaded fields.
    for (const auto& c : cases) {
        ParametersForm form;
        loadParameterFields(env, form);
        form.newAccessCode = QString::fromUtf8(c.code);
        form.newVatRate = QString::fromUtf8(c.rate);
        EXPECT_FALSE(saveParameters(env, form));
        EXPECT_EQ(dialogs.takeShown(), (std::vector<ShownBox>{{QStringLiteral("message"), QStringLiteral("Erreur"),
                                                               QString::fromUtf8(c.message)}}));
    }
    // No refusal ends the program, and the stored row is unchanged.
    EXPECT_TRUE(exitCodes.empty());
    EXPECT_EQ(savedRows(), Rows{stored});
}

TEST_F(ParametersTest, RatesAreStoredAsTyped)
{
    // A comma and a dot decimal are both accepted and stored unchanged.
    for (const QString& rate : {QStringLiteral("19,5"), QStringLiteral("7.5")}) {
        ParametersForm form;
        loadParameterFields(env, form);
        form.newAccessCode = QStringLiteral("1");
        form.newVatRate = rate;
        form.standardModel = false;
        EXPECT_TRUE(saveParameters(env, form));
        const Rows saved = savedRows();
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved[0][2], rate);
        // An unticked standard model is stored as "2".
        EXPECT_EQ(saved[0][3], QStringLiteral("2"));
    }
    // One exit request per successful save.
    EXPECT_EQ(exitCodes, (std::vector<int>{0, 0}));
}

TEST_F(ParametersTest, AFailedInsertLeavesThePreviousRow)
{
    storeRow(stored);
    // The trigger makes every insert into FParam fail.
    exec(DB_PARAM, QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON FParam BEGIN SELECT RAISE(ABORT, 'disque plein'); END"));
    ParametersForm form;
    loadParameterFields(env, form);
    form.newAccessCode = QStringLiteral("999");
    EXPECT_FALSE(saveParameters(env, form));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, QStringLiteral("Erreur"));
    // The box carries the database's message, then the database number and the statement that
    // failed.
    EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("disque plein    Db=30 query$= Insert into fparam")));
    EXPECT_TRUE(exitCodes.empty());
    // Closing and reopening reads what is on disk, where the earlier row survived.
    store.closeAll(); // what is on disk
    EXPECT_EQ(savedRows(), Rows{stored});
}
