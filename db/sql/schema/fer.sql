-- Vacation acquisition periods, their enjoyment periods and the eSocial copies of them.
CREATE TABLE fer (
  feremp   INTEGER NOT NULL,
  fercod   INTEGER NOT NULL,
  feripa   DATE NOT NULL,
  ferhfa   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  ferdfa   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  ferab1   SMALLINT DEFAULT 0 NOT NULL,
  ferdt1   SMALLINT DEFAULT 0 NOT NULL,
  -- Vacation periods, enjoyments and leaves as the voucher count and the averages read them.
  ferfpa   DATE,
  fersta   SMALLINT DEFAULT 0 NOT NULL,
  ferig1   DATE,
  ferfg1   DATE,
  ferig2   DATE,
  ferfg2   DATE,
  ferdg1   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  ferdg2   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  cfrmac1  DATE,
  cfrmac2  DATE,
  functa   VARCHAR(30),
  cfrmic1  DATE,
  cfrmfc1  DATE,
  cfrmic2  DATE,
  cfrmfc2  DATE,
  -- Days enjoyed and sold of the acquisition period, kept by the enjoyment rows' trigger.
  ferdgo   NUMERIC(18,4) DEFAULT 0 NOT NULL,
  CONSTRAINT pk_fer PRIMARY KEY (feremp, fercod, feripa)
);
