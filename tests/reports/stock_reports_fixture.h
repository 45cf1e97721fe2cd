#pragma once
// A Data folder with products and the rows that move their stock: reception and delivery lines
// (with the summary row of their document), regularisation lines. Quantities and prices in
// hundredths, dates as date texts.

#include "common/values.h"
#include "data_fixture.h"

class StockReportsFixture : public DataFixture {
protected:
    void addProduct(int code, const QString& family, const QString& designation, qint64 initialQuantity, qint64 purchasePrice,
                    qint64 salePrice)
    {
        exec(DB_PROD, QStringLiteral("insert into fprod (Codeprod,fam,ref,Prod,Um,Qi,Pa,Pvd,Pvg) values (?,?,'',?,'U',?,?,?,0)"),
             {code, family, designation, initialQuantity, purchasePrice, salePrice});
    }
    void addClientSupplier(int code, const QString& name)
    {
        exec(DB_CF, QStringLiteral("insert into fCF (CodeCF,CF,Ad,Tel,Rc,Mf,Art,Nis,Si,typecf) values (?,?,'','','','','','',0,'X')"),
             {code, name});
    }
    // A one-line reception (DB_BR) or delivery (DB_BL) with its summary row.
    void addNote(DbNumber db, int number, const QString& date, int partner, int product, qint64 quantity)
    {
        const QString sql = QStringLiteral("insert into %1 (Numdoc,DateDoc,DateNum,CodeCF,CodeProd,Um,Qte,Pu,Mnt,ht,frais,remise,"
                                           "ttc,modep,camion,chauf,ver,lastsolde,newsolde) "
                                           "values (?,?,?,?,?,'U',?,100,?,?,?,0,0,'A TERME','','',0,0,0)")
                                .arg(db == DB_BR ? QStringLiteral("fBr") : QStringLiteral("fBL"));
        exec(db, sql, {number, date, toDateNum(date), partner, product, quantity, quantity, 0, 1});
        exec(db, sql, {number, date, toDateNum(date), partner, 9999, 0, 0, quantity, 99});
    }
    void addRegularisation(int number, const QString& date, int product, qint64 entered, qint64 takenOut)
    {
        exec(DB_BRS, QStringLiteral("insert into fbrs (Numdoc,DateDoc,DateNum,codeProd,qe,qs,obs) values (?,?,?,?,?,?,'CASSE')"),
             {number, date, toDateNum(date), product, entered, takenOut});
    }
};
