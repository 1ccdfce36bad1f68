-- Further addresses and telephones of a last-level cost-centre account (a service taker or work site):
-- pccemp is the plan, pccseq numbered by GEN_PCCEND_ID (sequence 0 is the taker's main address).
CREATE TABLE pccend (
  pccemp   INTEGER NOT NULL,
  pcccod   INTEGER NOT NULL,
  pccseq   INTEGER NOT NULL,
  tomcep   VARCHAR(8),
  tomend   VARCHAR(40),
  tomnum   VARCHAR(6),
  tomcpl   VARCHAR(20),
  tombai   VARCHAR(20),
  tomcid   VARCHAR(22),
  tomest   VARCHAR(2),
  tomddd   VARCHAR(2),
  tomfon   VARCHAR(9),
  tomram   VARCHAR(2),
  tomddd2  VARCHAR(2),
  tomfon2  VARCHAR(9),
  tomram2  VARCHAR(2),
  CONSTRAINT pk_pccend PRIMARY KEY (pccemp, pcccod, pccseq)
);
