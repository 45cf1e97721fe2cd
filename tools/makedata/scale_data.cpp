/*
 * Builds a reproducible benchmark data set and writes it through the store's prepared statements:
 * families, products, clients-suppliers, reception and delivery documents with their lines and
 * summary rows, payments, and cash and bank operations. All random values come from fixed-seed
 * 64-bit Mersenne Twister generators, so on a given standard library the same arguments draw the
 * same values. Products and clients-suppliers are written first, with their prices and balances
 * kept in memory. Each document then picks from them and moves the partner's running balance,
 * which its summary row records. catalogueDesignation and catalogueName turn an index into a name
 * by reading it as a mixed-radix number over fixed word lists.
 */
#include "scale_data.h"

#include <random>
#include <vector>

#include "common/env.h"
#include "common/values.h"

namespace {

// A product's unit is UNITS[code % 5], so codes five apart share a unit.
const char* const UNITS[] = {"U", "SAC", "KG", "BTE", "M"};
// Product code c goes to family c % 20 + 1, so code 39 goes to FAMILLE 20 and code 40 to FAMILLE
// 01.
constexpr int FAMILIES = 20;
// Documents are spread over YEARS * 365 days from the first day, with leap days not counted.
constexpr int YEARS = 6;

// The prices and unit of a product already written, kept so that document lines can reuse them
// without reading the store.
struct Product {
    qint64 purchasePrice;
    qint64 salePrice;
    QString unit;
};

// The words of a hardware and building wholesaler's catalogue.
const char* const KINDS[] = {
    "CIMENT", "CÂBLE", "ÉLECTRODE", "PEINTURE", "VERNIS", "TUYAU", "ROBINET", "CARRELAGE", "BRIQUE", "PLÂTRE",
    "ÉQUERRE", "VIS", "CHEVILLE", "DISJONCTEUR", "INTERRUPTEUR", "AMPOULE", "GAINE", "COLLE", "ENDUIT", "FER À BÉTON",
    "TREILLIS", "PARPAING", "TUILE", "LAVABO", "ÉVIER", "MITIGEUR", "RACCORD", "COUDE", "PINCEAU", "ROULEAU",
    "SCIE", "MARTEAU", "PERCEUSE", "ÉCHELLE", "BROUETTE", "SERRURE", "CADENAS", "CHARNIÈRE", "POIGNÉE", "GRILLAGE",
    "ISOLANT", "SILICONE", "MASTIC", "DILUANT", "ÉTAIN", "PRISE", "RALLONGE", "PROJECTEUR", "RADIATEUR", "CHAUFFE-EAU",
    "VANNE", "CLAPET", "SIPHON", "DOUCHETTE", "ŒILLET", "ÉCROU", "RONDELLE", "BOULON", "CLOU", "AGRAFE",
};
const char* const QUALITIES[] = {
    "BLANC", "GRIS", "NOIR", "ÉTANCHE", "ACIER", "CUIVRE", "PVC", "INOX", "LAITON", "GALVANISÉ",
    "ÉCO", "PRO", "RENFORCÉ", "MAT", "BRILLANT", "SATINÉ", "EXTÉRIEUR", "INTÉRIEUR", "RAPIDE", "HAUTE TEMPÉRATURE",
};
const char* const SIZES[] = {"1L", "5L", "20L", "50KG", "25KG", "Ø16", "Ø20", "Ø32", "2.5MM²", "1.5MM²",
                             "100M", "50M", "10X40", "6X60", "30X30", "60X60", "M8", "M10", "1/2 PO", "3/4 PO"};
const char* const MAKERS[] = {"ATLAS", "SAHEL", "NOUR", "ÉTOILE", "HODNA", "TELL", "ORAN", "DJURDJURA", "AURÈS", "TASSILI",
                              "ZÉNITH", "OASIS", "CÈDRE", "MÉDINA", "RIF", "KSAR", "AMIR", "SOUMAM", "CIRTA", "TIPAZA"};
const char* const FORMS[] = {"ETS", "SARL", "EURL", "SNC", "ENTREPRISE", "QUINCAILLERIE", "DÉPÔT", "BÂTIMENT"};
const char* const SURNAMES[] = {
    "BENALI", "ÉLAMRI", "AMRANI", "BOUZID", "CHÉRIF", "DJABRI", "FERHAT", "GHANEM", "HADDAD", "IDIR",
    "KACI", "LAMINE", "MANSOURI", "NACER", "OUALI", "RAHMOUNI", "SAADI", "TAHAR", "YAHIAOUI", "ZERROUKI",
    "AÏT SAÏD", "BELKACEM", "CHAÂBANE", "DERRADJI", "ÉMIR", "FODIL", "GUERFI", "HAMIDI", "ISSAD", "LOUNÈS",
};
const char* const TRADES[] = {"ET FILS", "FRÈRES", "BÂTIMENT", "ÉLECTRICITÉ", "PLOMBERIE", "MATÉRIAUX", "PEINTURE", "DISTRIBUTION",
                              "TRAVAUX", "NÉGOCE", "IMPORT", "SERVICES", "ÉQUIPEMENT", "CONSTRUCTION", "HYDRAULIQUE",
                              "MENUISERIE", "FERRONNERIE", "CARRELAGE", "QUINCAILLERIE", "GÉNIE CIVIL"};

// Takes the lowest base-N digit of index as the word and shifts index down by one digit.
// Successive calls on the same variable therefore read successive digits of a mixed-radix number.
// What remains after the last call counts the full cycles through the lists.
template <std::size_t N>
QString word(const char* const (&words)[N], qint64& index)
{
    const QString chosen = QString::fromUtf8(words[index % static_cast<qint64>(N)]);
    index /= static_cast<qint64>(N);
    return chosen;
}

const QString INSERT_DOCUMENT_ROW = QStringLiteral(
    "insert into %1 (numdoc,DateDoc,DateNum,CodeCF,CodeProd,Um,Qte,Pu,Mnt,ht,frais,remise,ttc,modep,camion,chauf,"
    "ver,lastsolde,newsolde) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");

} // namespace

// Sixty kinds and twenty each of qualities, sizes and makers give 480000 four-word designations,
// and past that the leftover plus one is appended. For example, index 61 gives CÂBLE GRIS 1L
// ATLAS, and index 480000 gives CIMENT BLANC 1L ATLAS 2.
QString catalogueDesignation(qint64 index)
{
    // Mixed radix: neighbouring codes differ in their first word.
    const QString kind = word(KINDS, index);
    const QString quality = word(QUALITIES, index);
    const QString size = word(SIZES, index);
    const QString maker = word(MAKERS, index);
    return kind + u' ' + quality + u' ' + size + u' ' + maker + (index > 0 ? QStringLiteral(" %1").arg(index + 1) : QString());
}

// Persons take indices 0, 3, 6… numbered by index / 3 over 30 surnames and 20 trades, so index 3
// gives ÉLAMRI ET FILS. Firms take the other indices, renumbered from 0 by index - index / 3 - 1
// (1 gives 0, 2 gives 1, 4 gives 2, 5 gives 3) over 8 forms, 30 surnames and 20 trades, so index 1
// gives ETS BENALI ET FILS.
QString catalogueName(qint64 index)
{
    // Every third one is a person (surname and a trade), the others a firm.
    if (index % 3 == 0) {
        qint64 rest = index / 3;
        const QString surname = word(SURNAMES, rest);
        return surname + u' ' + word(TRADES, rest) + (rest > 0 ? QStringLiteral(" %1").arg(rest + 1) : QString());
    }
    qint64 rest = index - index / 3 - 1;
    const QString form = word(FORMS, rest);
    const QString surname = word(SURNAMES, rest);
    const QString trade = word(TRADES, rest);
    return form + u' ' + surname + u' ' + trade + (rest > 0 ? QStringLiteral(" %1").arg(rest + 1) : QString());
}

// Every draw from random happens in a fixed order: product prices and stocks, client-supplier
// balances, then per document the partner, line count, products and quantities, and the payment
// payer and amount. Adding or reordering a draw, or changing the product or client-supplier
// counts, shifts every later value.
bool addScaleData(Env& env, qint64 documents, ScaleDataSize* size, const ScaleCatalogue& catalogue)
{
    Store& store = env.store;
    std::mt19937_64 random(20);
    // Draws uniformly from the closed range [low, high]. Callers pass 0 to size - 1, so the
    // product, client and supplier lists must not be empty, which the minimum counts below ensure.
    const auto between = [&random](qint64 low, qint64 high) {
        return std::uniform_int_distribution<qint64>(low, high)(random);
    };
    ScaleDataSize made;
    // Setting either count switches both designations and names to catalogue words and turns on
    // the long-history overrides. A count left at 0 still gets its default.
    const bool wholesaler = catalogue.products > 0 || catalogue.clientsSuppliers > 0;
    // At least one client, one supplier and the two products with long histories.
    made.products = catalogue.products > 0 ? std::max<qint64>(2, catalogue.products) : std::max<qint64>(50, documents / 50);
    // Three is the least count that fills both lists: code 1 is C, code 2 is X and code 3 is F. By
    // default, 10000 documents give 200 products and 50 clients-suppliers.
    made.clientsSuppliers = catalogue.clientsSuppliers > 0 ? std::max<qint64>(3, catalogue.clientsSuppliers)
                                                           : std::max<qint64>(20, documents / 200);

    // Each of the three guards must be active before any write. Every early return of false
    // happens before the commits.
    Transaction cashGuard(store, DB_CAISSE);
    Transaction bankGuard(store, DB_BANK);
    Transaction guard(store, DB_PROD);
    if (!guard.isActive() || !cashGuard.isActive() || !bankGuard.isActive()) return false;
    PreparedStatement family = store.prepare(DB_FAM, QStringLiteral("insert into ffam (fam) values (?)"));
    PreparedStatement product = store.prepare(
        DB_PROD, QStringLiteral("insert into fprod (Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg) values (?,?,?,?,?,?,?,?,?)"));
    PreparedStatement minimumStock = store.prepare(DB_PROD, QStringLiteral("insert into fprodmin (CodeProd,QteMin) values (?,?)"));
    PreparedStatement clientSupplier = store.prepare(
        DB_CF, QStringLiteral("insert into fCF (CodeCF,CF,Ad,Tel,Rc,Mf,Art,Nis,Si,typecf) values (?,?,?,?,?,?,?,?,?,?)"));
    PreparedStatement receptionRow = store.prepare(DB_BR, INSERT_DOCUMENT_ROW.arg(QStringLiteral("fBr")));
    PreparedStatement deliveryRow = store.prepare(DB_BL, INSERT_DOCUMENT_ROW.arg(QStringLiteral("fBL")));
    const QString insertPayment = QStringLiteral("insert into %1 (numdoc,DateDoc,DateNum,CodeCF,Mnt,Modep,obs) values (?,?,?,?,?,?,?)");
    PreparedStatement paymentReceived = store.prepare(DB_VER, insertPayment.arg(QStringLiteral("fVerR")));
    PreparedStatement paymentIssued = store.prepare(DB_VER, insertPayment.arg(QStringLiteral("fVerE")));
    const QString insertOperation = QStringLiteral("insert into %1 (NumOp,DateOp,DateNum,rec,dep,%2) values (?,?,?,?,?,?)");
    PreparedStatement cashOperation = store.prepare(DB_CAISSE, insertOperation.arg(QStringLiteral("fcaisse"), QStringLiteral("obs")));
    PreparedStatement bankOperation = store.prepare(DB_BANK, insertOperation.arg(QStringLiteral("fbank"), QStringLiteral("ref")));
    // The opening cash and bank balances form a single fSitres row, written before anything else.
    if (!store.updateChecked(DB_SITRES, QStringLiteral("insert into fSitres (sicaisse,sibank) values (?,?)"), {2500000, 150000000}))
        return false;
    // The books and the minimum stocks draw from generators of their own, so the documents stay
    // what they were.
    std::mt19937_64 bookRandom(21);
    std::mt19937_64 minimumRandom(22);

    for (int f = 1; f <= FAMILIES; ++f)
        if (!family.run({QStringLiteral("FAMILLE %1").arg(f, 2, 10, QLatin1Char('0'))})) return false;

    std::vector<Product> products;
    for (qint64 code = 1; code <= made.products; ++code) {
        // The skip happens before any draw, so the summary code consumes no random values. When
        // that code falls in range, products holds one entry fewer than made.products.
        if (code == integerValue(SUMMARY_CODE)) continue; // never a product's code
        const qint64 purchase = between(100, 500000);
        // The sale price adds a quarter with integer division, so 400 gives 500 and 402 gives 502.
        // Both Pvd and Pvg get it, and the initial quantity Qi is a multiple of 100 up to 100000.
        const Product p{purchase, purchase + purchase / 4, QString::fromLatin1(UNITS[code % 5])};
        products.push_back(p);
        if (!product.run({code, QStringLiteral("FAMILLE %1").arg(code % FAMILIES + 1, 2, 10, QLatin1Char('0')), QString(),
                          wholesaler ? catalogueDesignation(code - 1) : QStringLiteral("PRODUIT %1").arg(code, 6, 10, QLatin1Char('0')),
                          p.unit, between(0, 1000) * 100,
                          p.purchasePrice, p.salePrice, p.salePrice}))
            return false;
        // One product in four has a minimum stock, to be reordered below it.
        if (code % 4 == 0
            && !minimumStock.run({code, std::uniform_int_distribution<qint64>(0, 1500)(minimumRandom) * 100}))
            return false;
    }
    // Maps a products index back to its code across the skipped summary code. Were that code 5,
    // index 3 would give 4 and index 4 would give 6.
    const auto productCode = [](std::size_t index) {
        const qint64 code = static_cast<qint64>(index) + 1;
        return code >= integerValue(SUMMARY_CODE) ? code + 1 : code;
    };

    // Suppliers are F or X, clients C or X.
    std::vector<qint64> suppliers, clients, balances(static_cast<std::size_t>(made.clientsSuppliers) + 1, 0);
    const QString relations[] = {QStringLiteral("F"), QStringLiteral("C"), QStringLiteral("X")};
    for (qint64 code = 1; code <= made.clientsSuppliers; ++code) {
        // Codes 3, 6… are F, codes 1, 4… are C and codes 2, 5… are X, and an X code goes into both
        // lists.
        const QString& relation = relations[code % 3];
        if (relation != u"C") suppliers.push_back(code);
        if (relation != u"F") clients.push_back(code);
        balances[static_cast<std::size_t>(code)] = between(-500000, 500000);
        const QString x = QStringLiteral("x");
        const QString name = wholesaler ? catalogueName(code - 1)
                                        : QStringLiteral("CLIENT-FOURNISSEUR %1").arg(code, 5, 10, QLatin1Char('0'));
        if (!clientSupplier.run({code, name, x, x, x, x, x, x, balances[static_cast<std::size_t>(code)], relation}))
            return false;
    }

    const QDate firstDay(2020, 1, 1);
    const qint64 days = YEARS * 365;
    qint64 receptionNumber = 0, deliveryNumber = 0, paymentNumber = 0, operationNumber = 0;
    for (qint64 i = 0; i < documents; ++i) {
        const bool isReception = i % 2 == 0;
        // With 1000 documents, document 500 falls 1095 days after the first day, and every date
        // stays under 2190 days in. With no documents the loop never runs, so this never divides
        // by zero.
        const QDate day = firstDay.addDays(i * days / documents);
        const QString date = dateText(day);
        const qint64 dateNum = toDateNum(date);
        const std::vector<qint64>& partners = isReception ? suppliers : clients;
        // The partner is drawn even when the override below replaces it, so the catalogue mode
        // changes who is chosen without shifting the random stream. The product index is handled
        // the same way.
        qint64 partner = partners[static_cast<std::size_t>(between(0, static_cast<qint64>(partners.size()) - 1))];
        // The first client and the first supplier have a fifth of the documents.
        if (wholesaler && (i / 2) % 5 == 0) partner = partners.front();
        // Receptions and deliveries are numbered separately from 1, each in its own table.
        const qint64 number = isReception ? ++receptionNumber : ++deliveryNumber;
        PreparedStatement& row = isReception ? receptionRow : deliveryRow;
        const QString driver = QStringLiteral("CHAUFFEUR %1").arg(i % 10);
        const QString zero = QStringLiteral("0");

        qint64 total = 0;
        const qint64 lineCount = between(1, 5);
        for (qint64 line = 1; line <= lineCount; ++line) {
            std::size_t index = static_cast<std::size_t>(between(0, static_cast<qint64>(products.size()) - 1));
            // Products 1 and 2 are on the first line of a third and of a seventh of the documents.
            if (wholesaler && line == 1 && i % 3 == 0) index = 0;
            else if (wholesaler && line == 1 && i % 7 == 1) index = 1;
            const Product& p = products[index];
            // A little more comes in than goes out, as in a shop that keeps its shelves filled.
            const qint64 quantity = (isReception ? between(5, 55) : between(1, 50)) * 100;
            const qint64 unitPrice = isReception ? p.purchasePrice : p.salePrice;
            const QString amount = lineAmountText(QString::number(quantity), QString::number(unitPrice));
            total += integerValue(amount);
            // On line rows, the frais column carries the line number (1 to 5) and ht, remise and
            // ttc stay zero. Mnt holds the amount lineAmountText derives from quantity and unit
            // price, and its integer value adds to total.
            if (!row.run({number, date, dateNum, partner, productCode(index), p.unit, quantity, unitPrice, amount, zero, line,
                          zero, zero, QString(), QString(), driver, zero, zero, zero}))
                return false;
        }
        made.lines += lineCount;

        // Every seventh document gets a 1% discount, truncated: a total of 123456 gives 1234.
        const qint64 discount = i % 7 == 0 ? total / 100 : 0;
        QString mode;
        qint64 paid = 0;
        // Documents 0 and 1 are paid in cash, 2 and 3 are on credit, 4 and 5 by cheque, and 6 and
        // 7 half by transfer. Each reception thus shares its mode with the delivery after it.
        switch ((i / 2) % 4) { // receptions and deliveries alike
        case 0:
            mode = QStringLiteral("ESPECE");
            paid = total - discount;
            break;
        case 1: mode = QStringLiteral("A TERME"); break;
        case 2:
            mode = QStringLiteral("Chèque n° %1").arg(i);
            paid = total - discount;
            break;
        default:
            mode = QStringLiteral("Virement n° %1").arg(i);
            paid = (total - discount) / 2;
        }
        qint64& balance = balances[static_cast<std::size_t>(partner)];
        const qint64 before = balance;
        // The unpaid part lowers the balance on a reception and raises it on a delivery. For
        // example, document 14 is a discounted transfer reception: a total of 10000 with a
        // discount of 100 pays 4950, so the balance drops by 4950.
        balance += (isReception ? -1 : 1) * (total - paid - discount);
        // SUMMARY_CODE in CodeProd marks the row that closes the document, with frais 99. It
        // carries total, discount, total minus discount, mode, paid amount, and the balances
        // before and after.
        if (!row.run({number, date, dateNum, partner, SUMMARY_CODE, QString(), QString(), QString(), zero, total, 99, discount,
                      total - discount, mode, QString(), driver, paid, before, balance}))
            return false;

        // Once every ten documents, in a cycle of forty: a client pays in cash (document 9), a
        // supplier is paid in cash (19), a client pays by cheque (29), and a supplier is paid by
        // cheque (39).
        if (i % 10 == 9) {
            const bool received = (i / 10) % 2 == 0;
            const std::vector<qint64>& payers = received ? clients : suppliers;
            const qint64 payer = payers[static_cast<std::size_t>(between(0, static_cast<qint64>(payers.size()) - 1))];
            const qint64 amount = between(1000, 1000000);
            balances[static_cast<std::size_t>(payer)] += received ? -amount : amount;
            const QString paymentMode = (i / 20) % 2 == 0 ? QStringLiteral("ESPECE") : QStringLiteral("CHEQUE N° %1").arg(i);
            // One counter numbers both fVerR and fVerE, so their numbers interleave rather than
            // each starting at 1.
            if (!(received ? paymentReceived : paymentIssued)
                     .run({++paymentNumber, date, dateNum, payer, amount, paymentMode, QStringLiteral("VERSEMENT")}))
                return false;
        }
        // Receipts and expenses of the till and the account that no document records.
        if (i % 10 == 4) {
            const qint64 amount = std::uniform_int_distribution<qint64>(1000, 500000)(bookRandom);
            // Two operations in three are receipts. A cash receipt pairs with a bank expense of
            // twice the amount, a cash expense pairs with a bank receipt of three times it, and
            // both rows share NumOp.
            const bool receipt = (i / 10) % 3 != 0;
            ++operationNumber;
            if (!cashOperation.run({operationNumber, date, dateNum, receipt ? amount : 0, receipt ? 0 : amount,
                                    receipt ? QStringLiteral("VENTE COMPTOIR") : QStringLiteral("FRAIS DIVERS")}))
                return false;
            if (!bankOperation.run({operationNumber, date, dateNum, receipt ? 0 : amount * 3, receipt ? amount * 2 : 0,
                                    QStringLiteral("%1 N° %2").arg(receipt ? QStringLiteral("CHEQUE") : QStringLiteral("VIREMENT")).arg(i)}))
                return false;
            made.bookOperations += 2;
        }
    }
    made.documents = documents;
    made.payments = paymentNumber;
    // The product transaction commits first, then cash, then bank. size is written only after all
    // three succeed.
    if (!guard.commit() || !cashGuard.commit() || !bankGuard.commit()) return false;
    if (size) *size = made;
    return true;
}
