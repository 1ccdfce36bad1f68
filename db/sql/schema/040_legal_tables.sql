-- Legal tables of a month, keyed by the competence (first day of the month).

CREATE TABLE ins (
  insmac  DATE NOT NULL,
  insfxa  INTEGER NOT NULL,
  insvin  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  insval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  insper  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_ins PRIMARY KEY (insmac, insfxa)
);

CREATE TABLE irf (
  irfmac  DATE NOT NULL,
  irffxa  INTEGER NOT NULL,
  irfvin  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  irfval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  irfper  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  irfded  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_irf PRIMARY KEY (irfmac, irffxa)
);

-- Income tax on profit sharing.
CREATE TABLE irp (
  irpmac  DATE NOT NULL,
  irpfxa  INTEGER NOT NULL,
  irpvin  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  irpval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  irpper  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  irpded  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_irp PRIMARY KEY (irpmac, irpfxa)
);

-- Income-tax bands of an establishment and month.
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

-- Monthly indices and settings that are not bands.
CREATE TABLE ime (
  indmac  DATE NOT NULL,
  indsal  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  indhmt  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  inddsr  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  indmip  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  indptr  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  indado  INTEGER DEFAULT 15 NOT NULL,
  indmea  VARCHAR(40) DEFAULT '' NOT NULL,
  indmeb  VARCHAR(40) DEFAULT '' NOT NULL,
  indmtt  SMALLINT DEFAULT 0 NOT NULL,
  indmda  SMALLINT DEFAULT 0 NOT NULL,
  pgtoaq  DATE,
  pgtosm  DATE,
  indsf1  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  indqt1  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  indsf2  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  indqt2  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  indmin  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  indmir  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  indirf  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  indvad  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_ime PRIMARY KEY (indmac)
);
