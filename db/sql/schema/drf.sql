-- Meal bands of an establishment and month; drfliq (value less discount) is kept by the database.
CREATE TABLE drf (
  drfemp  INTEGER NOT NULL,
  drfmac  DATE NOT NULL,
  drffxa  INTEGER NOT NULL,
  drfvin  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  drfval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  drfvre  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  drfdsc  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  drfliq  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_drf PRIMARY KEY (drfemp, drfmac, drffxa)
);
