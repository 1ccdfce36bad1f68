-- The parameters of an establishment's FGTS/social-security file per competence, kind of payroll and FPAS
-- code, and the collection codes that occurred in it.
CREATE TABLE fgts (
  fgtsemp   INTEGER NOT NULL,
  fgtsmac   DATE NOT NULL,
  fgtsesp   SMALLINT DEFAULT 0 NOT NULL,
  fgtsfpa   VARCHAR(3) DEFAULT '' NOT NULL,
  fgtscprpf NUMERIC(18,4) DEFAULT 0 NOT NULL,
  fgtscprpj NUMERIC(18,4) DEFAULT 0 NOT NULL,
  fgtsred   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  -- Amount paid to labour cooperatives.
  fgtsvpct  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  fgtscomp  NUMERIC(18,4) DEFAULT 0 NOT NULL,
  fgtsmai   VARCHAR(7) DEFAULT '' NOT NULL,
  fgtsmaf   VARCHAR(7) DEFAULT '' NOT NULL,
  fgtsrnd   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  fgtsaee   SMALLINT DEFAULT 0 NOT NULL,
  fgtsacf   SMALLINT DEFAULT 0 NOT NULL,
  fgtspfg   SMALLINT DEFAULT 0 NOT NULL,
  fgtsdpf   DATE,
  fgtspgp   SMALLINT DEFAULT 0 NOT NULL,
  fgtsdpg   DATE,
  fgtsoed   SMALLINT DEFAULT 0 NOT NULL,
  fgtsfpgt  SMALLINT DEFAULT 0 NOT NULL,
  fgts115   SMALLINT DEFAULT 0 NOT NULL,
  fgts130   SMALLINT DEFAULT 0 NOT NULL,
  fgts135   SMALLINT DEFAULT 0 NOT NULL,
  fgts150   SMALLINT DEFAULT 0 NOT NULL,
  fgts155   SMALLINT DEFAULT 0 NOT NULL,
  fgts211   SMALLINT DEFAULT 0 NOT NULL,
  fgts650   SMALLINT DEFAULT 0 NOT NULL,
  CONSTRAINT pk_fgts PRIMARY KEY (fgtsemp, fgtsmac, fgtsesp, fgtsfpa)
);
