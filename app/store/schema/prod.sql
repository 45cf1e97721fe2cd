-- Products.
CREATE TABLE fprod (
  Codeprod INTEGER,
  fam TEXT,
  ref TEXT,
  Prod TEXT,
  Um TEXT,
  Qi INTEGER,
  Pa INTEGER,
  Pvd INTEGER,
  Pvg INTEGER
);
CREATE INDEX fprod_code ON fprod (Codeprod);
CREATE INDEX fprod_name ON fprod (Prod);
-- Designations and families in French order, for the name boxes and the product list (added
-- to older files when the program opens them).
CREATE INDEX IF NOT EXISTS fprod_name_fr ON fprod (Prod COLLATE FRENCH);
CREATE INDEX IF NOT EXISTS fprod_family_fr ON fprod (fam COLLATE FRENCH, Prod COLLATE FRENCH);
-- The stock below which a product must be reordered, in hundredths like every quantity; a
-- product without a minimum has no row (added to older files when the program opens them).
CREATE TABLE IF NOT EXISTS fprodmin (
  CodeProd INTEGER PRIMARY KEY,
  QteMin INTEGER NOT NULL
);
