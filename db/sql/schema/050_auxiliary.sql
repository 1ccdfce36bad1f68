-- Auxiliary registries: municipalities, banks, unions, shifts, seniority bands and the small tables
-- of the shared queries.

CREATE TABLE cmu (
  cmucod  INTEGER NOT NULL,
  cmunom  VARCHAR(60) NOT NULL,
  cmuest  VARCHAR(2) DEFAULT '' NOT NULL,
  CONSTRAINT pk_cmu PRIMARY KEY (cmucod)
);
CREATE INDEX ix_cmu_cmunom ON cmu (cmunom);

CREATE TABLE ban (
  banemp  INTEGER NOT NULL,
  bancod  INTEGER NOT NULL,
  bannum  INTEGER DEFAULT 0 NOT NULL,
  bannom  VARCHAR(40),
  agenum  VARCHAR(10) DEFAULT '' NOT NULL,
  agenom  VARCHAR(40),
  CONSTRAINT pk_ban PRIMARY KEY (banemp, bancod)
);

CREATE TABLE sin (
  sinemp  INTEGER NOT NULL,
  sincod  INTEGER NOT NULL,
  sinnom  VARCHAR(60),
  sincgc  VARCHAR(14) DEFAULT '' NOT NULL,
  sincid  VARCHAR(30),
  sinest  VARCHAR(2),
  CONSTRAINT pk_sin PRIMARY KEY (sinemp, sincod)
);

-- Shifts of an employer per competence and their daily journeys.
CREATE TABLE tur (
  empreg  INTEGER NOT NULL,
  turcod  INTEGER NOT NULL,
  turmac  DATE NOT NULL,
  turnom  VARCHAR(50),
  turman  VARCHAR(5),
  turalm  VARCHAR(5),
  turtde  VARCHAR(5),
  tursda  VARCHAR(5),
  turdsr  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_tur PRIMARY KEY (empreg, turcod, turmac)
);

CREATE TABLE tme (
  empreg  INTEGER NOT NULL,
  tmecod  INTEGER NOT NULL,
  tmemac  DATE NOT NULL,
  tmedia  DATE NOT NULL,
  CONSTRAINT pk_tme PRIMARY KEY (empreg, tmecod, tmemac, tmedia)
);

-- Seniority bands (1, 2, 3 and 5 years).
CREATE TABLE anu (
  anuemp  INTEGER NOT NULL,
  anufai  INTEGER NOT NULL,
  anumac  DATE NOT NULL,
  anuqtd  INTEGER DEFAULT 0 NOT NULL,
  anuper  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  anuval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_anu PRIMARY KEY (anuemp, anufai, anumac)
);

CREATE TABLE bie (
  bieemp  INTEGER NOT NULL,
  biefai  INTEGER NOT NULL,
  biemac  DATE NOT NULL,
  bieqtd  INTEGER DEFAULT 0 NOT NULL,
  bieper  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  bieval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_bie PRIMARY KEY (bieemp, biefai, biemac)
);

CREATE TABLE tri (
  triemp  INTEGER NOT NULL,
  trifai  INTEGER NOT NULL,
  trimac  DATE NOT NULL,
  triqtd  INTEGER DEFAULT 0 NOT NULL,
  triper  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  trival  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_tri PRIMARY KEY (triemp, trifai, trimac)
);

CREATE TABLE qui (
  quiemp  INTEGER NOT NULL,
  quifai  INTEGER NOT NULL,
  quimac  DATE NOT NULL,
  quiqtd  INTEGER DEFAULT 0 NOT NULL,
  quiper  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  quival  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_qui PRIMARY KEY (quiemp, quifai, quimac)
);

-- Calculation sequence of an employer.
CREATE TABLE scm (
  empreg  INTEGER NOT NULL,
  scmseq  INTEGER NOT NULL,
  scmcod  INTEGER,
  scmnom  VARCHAR(50),
  CONSTRAINT pk_scm PRIMARY KEY (empreg, scmseq)
);

-- Transport vouchers.
CREATE TABLE vtr (
  vtremp  INTEGER NOT NULL,
  vtrcod  INTEGER NOT NULL,
  vtretr  INTEGER NOT NULL,
  vtrlin  INTEGER NOT NULL,
  CONSTRAINT pk_vtr PRIMARY KEY (vtremp, vtrcod, vtretr, vtrlin)
);

-- Service-taker invoices.
CREATE TABLE nft (
  nftemp  INTEGER NOT NULL,
  nftmac  DATE NOT NULL,
  nftpcc  INTEGER NOT NULL,
  nftnum  VARCHAR(20) NOT NULL,
  nftcgc  VARCHAR(14) DEFAULT '' NOT NULL,
  nftval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  nftpct  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  nftvre  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_nft PRIMARY KEY (nftemp, nftmac, nftpcc, nftnum)
);

-- Company bank accounts.
CREATE TABLE cco (
  ccoemp  INTEGER NOT NULL,
  ccocod  INTEGER NOT NULL,
  CONSTRAINT pk_cco PRIMARY KEY (ccoemp, ccocod)
);

CREATE TABLE mvi (
  mviemp  INTEGER NOT NULL,
  mvimac  DATE NOT NULL,
  mvicod  INTEGER NOT NULL,
  mviseq  INTEGER NOT NULL,
  mvicgc  VARCHAR(14) DEFAULT '' NOT NULL,
  mvivlr  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_mvi PRIMARY KEY (mviemp, mvimac, mvicod, mviseq)
);

-- Values withheld on supplier invoices.
CREATE TABLE vre (
  vreseq  INTEGER NOT NULL,
  vreemp  INTEGER,
  vremac  DATE,
  vreval  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  vreout  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  vrevre  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_vre PRIMARY KEY (vreseq)
);

-- Health-plan operators of an employer.
CREATE TABLE opp (
  empreg  INTEGER NOT NULL,
  oppcod  INTEGER NOT NULL,
  oppnom  VARCHAR(60),
  oppcgc  VARCHAR(14) DEFAULT '' NOT NULL,
  CONSTRAINT pk_opp PRIMARY KEY (empreg, oppcod)
);

CREATE SEQUENCE GEN_BANCOS_ID;
CREATE SEQUENCE GEN_TURNOS_ID;
CREATE SEQUENCE GEN_OPPSEQ_ID;
