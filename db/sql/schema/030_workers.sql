-- Workers and what hangs on them: monthly snapshot, leaves, vacation periods, contracts,
-- alimony beneficiaries, calculated items, averages and entries.

CREATE TABLE fun (
  funemp   INTEGER NOT NULL,
  funcod   INTEGER NOT NULL,
  empreg   INTEGER,
  funmat   VARCHAR(10) DEFAULT '' NOT NULL,
  funnom   VARCHAR(50),
  funtfu   SMALLINT DEFAULT 0 NOT NULL,
  funadm   DATE,
  fundem   DATE,
  funcpf   VARCHAR(11) DEFAULT '' NOT NULL,
  funpis   VARCHAR(11) DEFAULT '' NOT NULL,
  funbco   INTEGER DEFAULT 0 NOT NULL,
  funcag   VARCHAR(10) DEFAULT '' NOT NULL,
  funcco   VARCHAR(20) DEFAULT '' NOT NULL,
  funsal   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  funpcc   INTEGER DEFAULT 0 NOT NULL,
  centro   VARCHAR(60),
  funcar   INTEGER DEFAULT 0 NOT NULL,
  funcbo   VARCHAR(6) DEFAULT '' NOT NULL,
  funcao   VARCHAR(40),
  funufc   SMALLINT DEFAULT 0 NOT NULL,
  funest   SMALLINT DEFAULT 0 NOT NULL,
  funoem   SMALLINT DEFAULT 0 NOT NULL,
  funson   SMALLINT DEFAULT 0 NOT NULL,
  funcon   SMALLINT DEFAULT 0 NOT NULL,
  ncausa   VARCHAR(40),
  funsit   SMALLINT DEFAULT 0 NOT NULL,
  funsfe   SMALLINT DEFAULT 0 NOT NULL,
  funtat   SMALLINT DEFAULT 0 NOT NULL,
  funmac   DATE,
  funftr   SMALLINT DEFAULT 0 NOT NULL,
  funetr   INTEGER DEFAULT 0 NOT NULL,
  funnco   INTEGER DEFAULT 0 NOT NULL,
  fundtr   DATE,
  fundte   DATE,
  arqdig   INTEGER DEFAULT 0 NOT NULL,
  funres   SMALLINT DEFAULT 0 NOT NULL,
  resmcr   DATE,
  resfma   SMALLINT DEFAULT 0 NOT NULL,
  resfpd   SMALLINT DEFAULT 0 NOT NULL,
  resafa   DATE,
  resavp   DATE,
  respag   DATE,
  resc21   INTEGER DEFAULT 0 NOT NULL,
  resdsr   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  resv21   VARCHAR(20) DEFAULT '' NOT NULL,
  resbcr   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  ativo    SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_fun PRIMARY KEY (funemp, funcod)
);
CREATE INDEX ix_fun_funnom ON fun (funemp, funnom);
CREATE INDEX ix_fun_empreg ON fun (empreg, funcod);

-- The worker's row as it stood in a month.
CREATE TABLE dme (
  dmeemp  INTEGER NOT NULL,
  dmecod  INTEGER NOT NULL,
  dmemac  DATE NOT NULL,
  provok  SMALLINT DEFAULT 0 NOT NULL,
  funsfe  SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT pk_dme PRIMARY KEY (dmeemp, dmecod, dmemac)
);

-- Leaves: funcau 0 active ... 6 without rights.
CREATE TABLE faf (
  empreg  INTEGER,
  funemp  INTEGER NOT NULL,
  funcod  INTEGER NOT NULL,
  afaseq  INTEGER DEFAULT 0 NOT NULL,
  funmac  DATE,
  funafa  DATE NOT NULL,
  funcau  SMALLINT,
  funret  DATE,
  ativo   SMALLINT DEFAULT 1 NOT NULL,
  CONSTRAINT pk_faf PRIMARY KEY (funemp, funcod, funafa, afaseq)
);

-- Vacation acquisition periods, their enjoyment periods and the eSocial copies of them.
CREATE TABLE fer (
  feremp  INTEGER NOT NULL,
  fercod  INTEGER NOT NULL,
  feripa  DATE NOT NULL,
  ferhfa  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  ferdfa  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  ferab1  SMALLINT DEFAULT 0 NOT NULL,
  ferdt1  SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT pk_fer PRIMARY KEY (feremp, fercod, feripa)
);

CREATE TABLE fergozo (
  feremp  INTEGER NOT NULL,
  fercod  INTEGER NOT NULL,
  feripa  DATE NOT NULL,
  ferper  INTEGER NOT NULL,
  CONSTRAINT pk_fergozo PRIMARY KEY (feremp, fercod, feripa, ferper)
);

CREATE TABLE efer (
  empreg  INTEGER NOT NULL,
  fercod  INTEGER NOT NULL,
  feripa  DATE NOT NULL,
  ferper  INTEGER NOT NULL,
  ativo   SMALLINT DEFAULT 1 NOT NULL
);
CREATE INDEX ix_efer ON efer (empreg, fercod, feripa, ferper);

-- Teacher contracts.
CREATE TABLE cdp (
  cdpemp  INTEGER NOT NULL,
  cdpcod  INTEGER NOT NULL,
  cdpctr  INTEGER NOT NULL,
  cdphse  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cdpsal  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_cdp PRIMARY KEY (cdpemp, cdpcod, cdpctr)
);

-- Alimony beneficiaries.
CREATE TABLE dpa (
  dpaemp  INTEGER NOT NULL,
  dpacod  INTEGER NOT NULL,
  dpaseq  INTEGER NOT NULL,
  dpapro  INTEGER NOT NULL,
  dpamac  DATE,
  dpanpr  VARCHAR(50),
  CONSTRAINT pk_dpa PRIMARY KEY (dpaemp, dpacod, dpaseq, dpapro)
);

-- Calculated items: kind calesp 1 monthly, 2 advance, 3 vacation, 4 termination, 5 and 6 13th salary.
CREATE TABLE cal (
  calemp  INTEGER NOT NULL,
  calcod  INTEGER NOT NULL,
  calmac  DATE NOT NULL,
  calesp  SMALLINT NOT NULL,
  calpro  INTEGER NOT NULL,
  calref  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  calhrs  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  calqtd  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  calpct  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  calval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  caltip  SMALLINT DEFAULT 0 NOT NULL,
  ferper  INTEGER DEFAULT 0 NOT NULL,
  feripa  DATE
);
CREATE INDEX ix_cal ON cal (calemp, calcod, calmac, calesp, calpro);

-- Items of complementary terminations, in the layout of cal.
CREATE TABLE rco (
  calemp  INTEGER NOT NULL,
  calcod  INTEGER NOT NULL,
  calmac  DATE NOT NULL,
  calesp  SMALLINT NOT NULL,
  calpro  INTEGER NOT NULL,
  calref  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  calhrs  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  calqtd  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  calpct  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  calval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  caltip  SMALLINT DEFAULT 0 NOT NULL
);
CREATE INDEX ix_rco ON rco (calemp, calcod, calmac, calesp, calpro);

-- Vacation averages.
CREATE TABLE med (
  funemp   INTEGER NOT NULL,
  funcod   INTEGER NOT NULL,
  iniper   DATE NOT NULL,
  calpro   INTEGER,
  calhrs   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  calpct   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  calval   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  caltot   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  funsdm1  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  funsph1  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  funsdm2  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  funsph2  NUMERIC(18,4) DEFAULT 0 NOT NULL
);
CREATE INDEX ix_med ON med (funemp, funcod, iniper);

-- 13th-salary control per year.
CREATE TABLE dte (
  dteemp  INTEGER NOT NULL,
  dtecod  INTEGER NOT NULL,
  dteano  INTEGER NOT NULL,
  dteman  DATE,
  dtevan  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_dte PRIMARY KEY (dteemp, dtecod, dteano)
);

-- Entries typed for a month's calculation.
CREATE TABLE dig (
  digemp  INTEGER NOT NULL,
  digcod  INTEGER NOT NULL,
  digmac  DATE NOT NULL,
  digpro  INTEGER NOT NULL,
  digqtd  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  digpct  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  dighrs  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  digval  NUMERIC(18,4) DEFAULT 0 NOT NULL
);
CREATE INDEX ix_dig ON dig (digemp, digcod, digmac, digpro);

CREATE SEQUENCE GEN_ULTIMOFUN_ID;
CREATE SEQUENCE GEN_AFASEQ_ID;
