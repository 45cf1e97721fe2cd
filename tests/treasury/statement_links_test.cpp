// Where a row of the cumulative statement leads, and the payment access code.
#include "treasury/statement_links.h"
#include "treasury_fixture.h"

using namespace Qt::StringLiterals;

namespace {

// Each label is read on its own. The prefix decides the kind, even after a leading word such as
// REMISE or VERSEMENT. A received payment links, but an issued one gives None. A label whose
// prefix has no number after it gives None with number 0.
TEST(StatementLinkTest, TheLabelGivesTheKindAndTheFirstNumber)
{
    struct Case {
        const char* label;
        StatementLink::Kind kind;
        qint64 number;
    };
    const Case cases[] = {
        {"BL N° 12", StatementLink::Delivery, 12},
        {"REMISE BL N° 12", StatementLink::Delivery, 12},
        {"VERSEMENT BL N° 305", StatementLink::Delivery, 305},
        {"BR N° 4", StatementLink::Reception, 4},
        {"REMISE BR N° 40", StatementLink::Reception, 40},
        {"Versement reçu Bon N° 7 (CHEQUE 12345)", StatementLink::ReceivedPayment, 7},
        {"Versement émis Bon N° 7", StatementLink::None, 0},
        {"ANCIEN SOLDE AU 01/03/2026", StatementLink::None, 0},
        {"BL N° ", StatementLink::None, 0},
    };
    // The label is streamed into each failure so that a failing case names itself among the nine.
    for (const Case& c : cases) {
        const StatementLink link = statementLink(QString::fromUtf8(c.label));
        EXPECT_EQ(link.kind, c.kind) << c.label;
        EXPECT_EQ(link.number, c.number) << c.label;
    }
}

class PaymentAccessTest : public TreasuryFixture {};

TEST_F(PaymentAccessTest, OnlyTheExactCodeOpensAndACancelSaysNothing)
{
    // The stored code has a capital letter, so the second answer, which differs only in case, must
    // be refused.
    env.params.mpVer = u"Secret"_s;
    // One queued answer is used per call: the exact code, then the lower-case variant, then
    // nullopt, which stands for a cancelled input box.
    dialogs.inputs = {u"Secret"_s, u"secret"_s, std::nullopt};
    EXPECT_TRUE(askPaymentAccessCode(env));
    EXPECT_EQ(shown(), std::vector<ShownBox>({{u"input"_s, u"Code d'accès"_s, u"Saisissez le mot de passe"_s}}));
    EXPECT_FALSE(askPaymentAccessCode(env));
    EXPECT_EQ(shown(), std::vector<ShownBox>({{u"input"_s, u"Code d'accès"_s, u"Saisissez le mot de passe"_s},
                                              error("Mot de passe incorrect ! ")}));
    EXPECT_FALSE(askPaymentAccessCode(env));
    // The cancel records only the input box again and no error box, so exactly one box is left to
    // take.
    EXPECT_EQ(shown().size(), 1u);
}

} // namespace
