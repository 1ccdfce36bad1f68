-- The integrated accounting system's entries; lctori "F" marks those the payroll posted, in batches
-- (lctlot, lctnlo as typed, lctlte from the year's generator GEN_LOTE<yyyy>); lctcod comes from the year's
-- generator GEN_LCT<yyyy>COD_ID, both created by the accounting system.
CREATE TABLE lct (
  lctemp  INTEGER NOT NULL,
  lctcod  INTEGER NOT NULL,
  lctdia  DATE NOT NULL,
  lctnum  INTEGER DEFAULT 0 NOT NULL,
  lctcgc  VARCHAR(14) DEFAULT '' NOT NULL,
  lctcgl  VARCHAR(14) DEFAULT '' NOT NULL,
  lcthis  INTEGER DEFAULT 0 NOT NULL,
  lctrpc  INTEGER DEFAULT 0 NOT NULL,
  lctcpc  VARCHAR(30) DEFAULT '' NOT NULL,
  lctval  NUMERIC(18,2) DEFAULT 0 NOT NULL,
  lctpco  INTEGER DEFAULT 0 NOT NULL,
  lctori  CHAR(1) DEFAULT '' NOT NULL,
  lctlot  INTEGER DEFAULT 0 NOT NULL,
  lctcde  SMALLINT DEFAULT 0 NOT NULL,
  lctln1  VARCHAR(60) DEFAULT '' NOT NULL,
  lctln2  VARCHAR(60) DEFAULT '' NOT NULL,
  lctln3  VARCHAR(60) DEFAULT '' NOT NULL,
  lctln4  VARCHAR(60) DEFAULT '' NOT NULL,
  lctdlc  DATE,
  lctrcc  INTEGER DEFAULT 0 NOT NULL,
  lctccc  VARCHAR(30) DEFAULT '' NOT NULL,
  lctncc  VARCHAR(60) DEFAULT '' NOT NULL,
  lctnlo  VARCHAR(20) DEFAULT '' NOT NULL,
  lctncp  VARCHAR(60) DEFAULT '' NOT NULL,
  lctlte  INTEGER DEFAULT 0 NOT NULL,
  lctdhi  VARCHAR(60) DEFAULT '' NOT NULL,
  lctpcc  INTEGER DEFAULT 0 NOT NULL,
  lctcad  SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT pk_lct PRIMARY KEY (lctemp, lctdia, lctcod)
);
